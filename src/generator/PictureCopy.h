#pragma once
// Copying chosen pictures into another directory under new names: the names the copy window
// composes (a fixed part before or after the picture's own name or a running number, optionally
// turned to lower or upper case) and the copy itself. A copy never replaces a file it wrote
// earlier in the same run, a picture of the same run or the picture it copies (the destination
// may be the picture directory itself), never replaces a read-only file, and goes through the
// platform's all-or-nothing copy, so no file is cut short. Each picture's outcome is returned;
// nothing is reported here.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace generator {

// How the copy window names a copy.
struct CopyNaming {
    enum class Pattern { BeforeOriginal, AfterOriginal, BeforeNumber, AfterNumber };
    enum class Case { Keep, Lower, Upper };
    bool newNames = false;  // false: the picture's own name
    Pattern pattern = Pattern::BeforeOriginal;
    QString beforeOriginal;  // Edit1
    QString afterOriginal;   // Edit2
    QString beforeNumber;    // Edit3
    QString afterNumber;     // Edit4
    Case letterCase = Case::Keep;
};

// The name (without extension) for a picture whose name without extension is `base`, with the
// counter shown as `counterText`. Case changes touch only the letters A-Z and a-z.
QString composeCopyName(const CopyNaming& naming, const QString& base, const QString& counterText);

// True for the two patterns that number the copies.
bool usesCounter(CopyNaming::Pattern pattern);

// The decimal text of `counter`, left-padded with "0" to at least `digits` characters; longer
// texts are not cut.
QString copyCounterText(qint64 counter, int digits);

// The name without its extension: everything from the last "." on is cut.
QString withoutExtension(const QString& name);

// One copy run: the pictures' paths are known from the start, so none of them is replaced.
class PictureCopyRun {
public:
    enum class Outcome {
        Copied,
        TargetExists,  // the target exists and may not be replaced
        SameFile,      // source and target are one file
        Collision,     // this run wrote the target already, or it is a picture of this run
        ReadOnly,      // the target is read-only
        BadName,       // the target's name is not a plain file name
        Failed,        // the source could not be read or the target not written
    };

    // `sources` are the absolute paths of every picture of the run.
    explicit PictureCopyRun(const QStringList& sources);

    // Copies `source` to `targetDir` (ending with "/") + `name`; an existing target is replaced
    // only with `overwrite`. The copy keeps the source's modification time.
    Outcome copy(const QString& source, const QString& targetDir, const QString& name,
                 bool overwrite);

private:
    QSet<QString> sources_;   // file identities of the run's pictures
    QSet<QString> written_;   // file identities of this run's copies
};

}  // namespace generator
