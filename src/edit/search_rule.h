#pragma once
// The search rule of the Find and Replace windows, and Replace All, as plain functions.
//
// The rule: the 1-based position of the first occurrence of a text that begins at or after a
// 1-based start position, comparing exactly (case matters); 0 when there is none, when the
// document is empty or when the start lies beyond its end. An empty search text is found at the
// start itself. Occurrences may overlap.
//
// Positions that the user sees are UTF-16 code units; the document is searched as its UTF-8
// bytes and only the match is converted, so a search in 100 MB costs what memmem costs.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <limits>

class TextModel;

namespace search {

// The rule on a UTF-16 text, as a plain reference.
qint64 findPosition(QStringView text, QStringView what, qint64 start);

// The byte offset of the first occurrence of `what` at or after byte `from`; -1 when none.
// `what` must not be empty.
qint64 findBytes(QByteArrayView text, QByteArrayView what, qint64 from);

// The number of bytes of the character at `pos`, as the text box counts characters: a valid
// UTF-8 sequence is one character, every byte that is not part of one is a character alone.
int utf8CharLength(QByteArrayView text, qint64 pos);

// The byte where a search from the 1-based UTF-16 position `start` (within the text) begins:
// the first character that begins at or after it.
qint64 startByte(const TextModel& text, qint64 start);

// The rule on a document's text: 1-based UTF-16 positions in and out.
qint64 findInText(const TextModel& text, QStringView what, qint64 start);

enum class Box { NotFound, Completed };

struct ReplaceAllResult {
    QByteArray text;         // the document afterwards
    qint64 replacements = 0; // occurrences replaced
    qint64 lastStart = -1;   // byte offset, in `text`, of the last replacement; -1 when none
    QList<Box> boxes;        // the message boxes, in the order they are shown
    bool tooLarge = false;   // the text would have passed the size given: nothing was done
};

// Replace All from a byte offset. Each pass replaces the first occurrence and, from one
// character after it, the next one ("not found" when there is none), until a pass finds none.
// Ends for every input: an empty search text changes nothing; a replacement that contains the
// search text (which would make the passes endless) replaces the occurrences present at the
// start once each, left to right, with the boxes the passes would show for that many. The
// passes never scan the part of the text already known to hold no occurrence. A text that
// would grow past `maxSize` bytes stops the passes (`tooLarge`), before its memory is taken.
ReplaceAllResult replaceAll(QByteArrayView text, QByteArrayView what, QByteArrayView with,
                            qint64 from = 0,
                            qint64 maxSize = std::numeric_limits<qint64>::max() / 4);

} // namespace search
