#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Reads the lines of a text file one at a time, for every reader of data
// files. A line ends at CR, LF or CRLF; there is no line after a final line
// end, so "a\n" is one line and an empty file none. The file is UTF-8, a
// byte-order mark at its start dropped (every later mark, also one right
// after it or at the start of a later line, is a character of its line); a
// line that is not valid UTF-8 is read as
// Latin-1, so every byte still gives one character.
//
// The reader stops, Failed() then true, when the device reports an error or
// a line grows beyond LongestLine bytes: a file with such a line is no text
// file, and reading it on would hold the whole file in memory. It also stops
// at a NUL byte or a control character that text does not hold (anything
// below code 32 but Tab, the line ends, vertical tab, form feed, the DOS
// end-of-file mark and the caller's field separator): NotText() and Failed()
// are then both true.

namespace veltrona {

class LineReader
{
public:
    static constexpr qsizetype LongestLine = 16 * 1024 * 1024;

    // The device is open for reading; the reader takes its data from the
    // current position on. A separator below code 32 (the system data file's
    // code 1) is a character the file may hold.
    explicit LineReader(QIODevice &device, QChar fieldSeparator = u'\t');

    // The next line, without its line end, into `line` (whose room is used
    // again). False at the end of the file or on a failure.
    bool Next(QString &line);

    bool Failed() const { return failed_; }
    bool NotText() const { return notText_; }
    // The lines handed out so far.
    qint64 LinesRead() const { return linesRead_; }

private:
    // Appends the device's next block to the buffer; false at its end or on
    // an error.
    bool ReadMore();
    void Take(qsizetype end, qsizetype next, bool ascii, QString &line);
    bool TakeSimpleLine(QString &line);

    QIODevice &device_;
    QByteArray buffer_;
    qsizetype position_ = 0;   // first byte of the buffer not yet handed out
    unsigned allowedControls_ = 0;  // bit c set: control character c may stand in a line
    bool started_ = false;     // the byte-order mark has been looked for
    bool ended_ = false;       // the device has nothing more
    bool failed_ = false;
    bool notText_ = false;
    bool afterCr_ = false;     // the last line ended with CR: an LF next belongs to it
    qint64 linesRead_ = 0;
};

}  // namespace veltrona
