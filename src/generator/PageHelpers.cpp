#include "generator/PageHelpers.h"

#include "picture/Geometry.h"
#include "platform/Clock.h"
#include "platform/Files.h"

#include <QFile>
#include <QStringBuilder>
#include <algorithm>
#include <cmath>
#include <optional>

namespace generator {

QString HtmlEncode(const QString& text)
{
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u != '<' && u != '>' && u != '&' && u != '"' && u != 0x00E4 && u != 0x00F6
            && u != 0x00FC && u != 0x00DF && u != 0x00C4 && u != 0x00D6 && u != 0x00DC;
    };
    if (std::all_of(text.cbegin(), text.cend(), plain))
        return text;  // most texts hold none of the eleven: no copy
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x00E4: out += QLatin1String("&auml;"); break;
        case 0x00F6: out += QLatin1String("&ouml;"); break;
        case 0x00FC: out += QLatin1String("&uuml;"); break;
        case 0x00DF: out += QLatin1String("&szlig;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case 0x00C4: out += QLatin1String("&Auml;"); break;
        case 0x00D6: out += QLatin1String("&Ouml;"); break;
        case 0x00DC: out += QLatin1String("&Uuml;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

QString AttributeText(const QString& text)
{
    // The common case (every Windows-legal name) is returned as it is, without a copy.
    if (!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('<'))
        && !text.contains(QLatin1Char('>')))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

QString LinkTarget(const QString& path)
{
    // "&" would start an entity, ":" after letters a URL scheme; the others end or change the
    // path part of a URL. A browser strips spaces and control characters from a URL's ends and
    // drops every tab, CR and LF inside it: those would name another file.
    const auto escapedInUrl = [](char16_t u) {
        return u == '%' || u == '#' || u == '?' || u == '\\' || u == '&' || u == ':' || u <= ' '
            || u == 0x7F;
    };
    // One look for anything to write otherwise: most names hold none, and come back uncopied.
    const auto plain = [&](QChar c) {
        const char16_t u = c.unicode();
        return !escapedInUrl(u) && u != '"' && u != '<' && u != '>';
    };
    if (std::all_of(path.cbegin(), path.cend(), plain))
        return path;
    QString escaped;
    escaped.reserve(path.size() + 8);
    for (const QChar c : path) {
        const char16_t u = c.unicode();
        if (!escapedInUrl(u)) {
            escaped += c;
            continue;
        }
        static const char hex[] = "0123456789ABCDEF";
        escaped += QLatin1Char('%');
        escaped += QLatin1Char(hex[u >> 4]);
        escaped += QLatin1Char(hex[u & 0xF]);
    }
    return AttributeText(escaped);
}

QString OpeningTag(const QString& target)
{
    return QLatin1String("<a href=\"") % LinkTarget(target) % QLatin1String("\">");
}

QString LinkTo(const QString& target, const QString& text)
{
    return QLatin1String("<a href=\"") % LinkTarget(target) % QLatin1String("\">") % text
        % QLatin1String("</a>");
}

namespace {
// Three two-digit numbers with a separator between them, as "dd.MM.yy" and "hh:mm:ss" write them.
QString ThreePairs(int first, int second, int third, char separator)
{
    const auto digit = [](int n) { return QLatin1Char(static_cast<char>('0' + n % 10)); };
    QString text;
    text.reserve(8);
    text += digit(first / 10);
    text += digit(first);
    text += QLatin1Char(separator);
    text += digit(second / 10);
    text += digit(second);
    text += QLatin1Char(separator);
    text += digit(third / 10);
    text += digit(third);
    return text;
}
}  // namespace

QString ShortDateText()
{
    const QDate today = platform::currentDateTime().date();
    return ThreePairs(today.day(), today.month(), ((today.year() % 100) + 100) % 100, '.');
}

QString TimeText()
{
    const QTime now = platform::currentDateTime().time();
    return ThreePairs(now.hour(), now.minute(), now.second(), ':');
}

namespace {

// Characters at the 1-based positions `first` and first + 1; missing ones contribute nothing.
QString DatePiece(const QString& text, qsizetype first)
{
    return text.mid(first - 1, 2);
}

}  // namespace

QString DateEnglish(const QString& shortDateText)
{
    return DatePiece(shortDateText, 4) + QLatin1Char('/') + DatePiece(shortDateText, 1)
        + QLatin1Char('/') + DatePiece(shortDateText, 7);
}

QString DateGerman(const QString& shortDateText)
{
    return DatePiece(shortDateText, 1) + QLatin1Char('/') + DatePiece(shortDateText, 4)
        + QLatin1Char('/') + DatePiece(shortDateText, 7);
}

QString DateEnglish()
{
    return DateEnglish(ShortDateText());
}

QString DateGerman()
{
    return DateGerman(ShortDateText());
}

QString NameWithoutExtension(const QString& fileName, int mode)
{
    // Only "/" separates folders here; a ":" is part of the name.
    QString name = LastPathPart(fileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        if (mode == 1 && u >= 'a' && u <= 'z')
            c = QChar(u - 'a' + 'A');
        else if (mode == 2 && u >= 'A' && u <= 'Z')
            c = QChar(u - 'A' + 'a');
    }
    return name;
}

QString LastPathPart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FileSizeText(const QString& path)
{
    const qint64 bytes = std::max<qint64>(platform::exactFileSize(path), 0);
    const qint64 kilobytes = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    return QString::number(kilobytes) + QStringLiteral(" kb");
}

QString BackslashesToSlashes(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

namespace {

// Byte reader over an open file: nullopt once the file can deliver no more.
class JpegBytes {
public:
    explicit JpegBytes(QFile& file) : file_(file) {}

    std::optional<quint8> byte()
    {
        char c = 0;
        if (!file_.getChar(&c))
            return std::nullopt;
        return static_cast<quint8>(c);
    }

    // High byte first; nullopt unless both bytes were there.
    std::optional<quint16> bigEndianWord()
    {
        const auto high = byte();
        const auto low = byte();
        if (!high || !low)
            return std::nullopt;
        return static_cast<quint16>(*high * 256 + *low);
    }

    bool skip(qint64 count) { return file_.seek(file_.pos() + count); }

private:
    QFile& file_;
};

}  // namespace

bool ReadJpegSize(const QString& path, quint16& width, quint16& height)
{
    width = 0;
    height = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    JpegBytes in(file);
    if (in.byte() != quint8(0xFF) || in.byte() != quint8(0xD8))
        return false;
    for (;;) {
        if (in.byte() != quint8(0xFF))
            return false;
        std::optional<quint8> marker = in.byte();
        while (marker == quint8(0xFF))
            marker = in.byte();  // fill bytes
        if (!marker)
            return false;
        const quint8 m = *marker;
        if (m == 0xC0 || m == 0xC1) {
            // Length and sample precision, then height and width. A file cut anywhere in these
            // seven bytes has no size, not half of one.
            if (!in.skip(3))
                return false;
            const auto h = in.bigEndianWord();
            const auto w = in.bigEndianWord();
            if (!h || !w)
                return false;
            height = *h;
            width = *w;
            return true;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7))
            continue;  // markers without a length
        const auto length = in.bigEndianWord();
        if (!length || *length < 2 || !in.skip(*length - 2))
            return false;
    }
}

VisiblePictureSize ComputeVisiblePictureSize(int pictureWidth, int pictureHeight,
                                             int boxWidth, int boxHeight)
{
    // Without a width or height the ratio is 0, infinite or NaN: such a picture is not loaded.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {kNotLoadedSize, kNotLoadedSize, kNotLoadedSize, kNotLoadedSize};
    const picture::Size fitted = picture::FitInside(pictureWidth, pictureHeight, boxWidth, boxHeight);
    return {fitted.width, fitted.height, fitted.width, fitted.height};
}

}  // namespace generator
