#pragma once
// What makes a file the same file to its user besides its text: owner, group, mode, ACL and
// extended attributes (the ACL is held as extended attributes of the system.* kind).

#include <QByteArray>
#include <sys/stat.h>

namespace file_identity {

// Gives the open file `to` the owner, group, mode and extended attributes of the file at
// `from`, whose status is `old`, and takes off any attribute `from` lacks (an ACL inherited
// from the folder). False when any of them could not be given: the files then differ.
bool copy(const QByteArray& from, const struct stat& old, int to);

} // namespace file_identity
