#pragma once
// The name a save dialog starts from. The common dialog carries the last name over from one
// use to the next, so after a page was saved as page.htm, Save Script would start from
// page.htm and two Enters would write the script over the page. A carried name whose
// extension the filter does not list takes the filter's own extension instead.

#include <QString>
#include <QStringList>

namespace proposed_name {

// The extensions a "desc|pattern|..." filter lists, without the dot and in order:
// "*.js;*.vbs" gives js and vbs. Wildcards ("*.*", "*") list none.
QStringList filterExtensions(const QString& filter);

// `carried` as the save dialog proposes it under `filter`. A name with an extension the
// filter does not list (case aside) gets `preferred` when the filter lists it, or else the
// filter's first extension: page.htm becomes page.vbs. A name without an extension, or a
// filter that lists none, leaves the name as it is.
QString forSave(const QString& carried, const QString& filter, const QString& preferred = {});

} // namespace proposed_name
