/*
 * Builds a checker page with the page URLs and the aspect switch written into its script, has
 * headless Chromium load it and print its final DOM, and reads the broken list back out of the
 * result element. chromiumProgram finds the browser and brokenReferences drives the run.
 * brokenReferences returns nullopt whenever no browser ran or the checker never wrote its CHECKED
 * marker, so a missing result is never taken for an empty list. The checker file and the browser
 * profile live in a QTemporaryDir that is removed when the call returns.
 */
#include "support/BrowserCheck.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace testsupport {
namespace {
// Loads each page in a frame, then checks its pictures (loaded, drawn in their upright aspect)
// and asks for each link's target.
const char* const kCheckerScript = R"(
<html><body><pre id="result">pending</pre><script>
function reachable(url) {
  return new Promise(done => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.onload = () => done(true);
    request.onerror = () => done(false);
    try { request.send(); } catch (e) { done(false); }
  });
}
async function run() {
  const broken = [];
  for (const page of PAGES) {
    const frame = document.createElement('iframe');
    document.body.appendChild(frame);
    await new Promise(loaded => { frame.onload = loaded; frame.src = page; });
    const doc = frame.contentDocument;
    const name = page.substring(page.lastIndexOf('/') + 1);
    if (!doc || !doc.body) { broken.push(name + ' unreadable'); continue; }
    for (const img of doc.images) {
      if (!img.complete || img.naturalWidth === 0) {
        broken.push(name + ' img ' + img.getAttribute('src'));
        continue;
      }
      // The natural size is the upright one (turned by the Exif orientation); the drawn box
      // must have its aspect, within a pixel of rounding either way.
      if (!CHECK_ASPECT) continue;
      const box = img.getBoundingClientRect();
      const aspect = img.naturalWidth / img.naturalHeight;
      if (Math.abs(box.width - box.height * aspect) > Math.max(1, aspect) + 0.01)
        broken.push(name + ' squeezed ' + img.getAttribute('src') + ' ' + Math.round(box.width) + 'x'
                    + Math.round(box.height) + ' drawn, ' + img.naturalWidth + 'x' + img.naturalHeight
                    + ' upright');
    }
    for (const a of doc.querySelectorAll('a[href]'))
      if (!(await reachable(a.href))) broken.push(name + ' link ' + a.getAttribute('href'));
    frame.remove();
  }
  document.getElementById('result').textContent = 'CHECKED\n' + broken.join('\n');
}
run();
</script></body></html>
)";
}  // namespace

QString chromiumProgram()
{
    // The first name found on the executable search path wins, tried in this order.
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

std::optional<QStringList> brokenReferences(const QStringList& pagePaths, PictureBoxes boxes)
{
    const QString program = chromiumProgram();
    if (program.isEmpty())
        return std::nullopt;
    QTemporaryDir work;
    QStringList urls;
    for (const QString& path : pagePaths)
        urls << QLatin1Char('"') + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QLatin1Char('"');
    QString html = QString::fromUtf8(kCheckerScript);
    // Plain text replacement of the placeholder names, each of which appears once in the script
    // where it is read.
    html.replace(QStringLiteral("PAGES"), QLatin1Char('[') + urls.join(QLatin1Char(',')) + QLatin1Char(']'));
    html.replace(QStringLiteral("CHECK_ASPECT"),
                 boxes == PictureBoxes::Upright ? QStringLiteral("true") : QStringLiteral("false"));
    const QString checker = work.filePath(QStringLiteral("checker.html"));
    QFile file(checker);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.write(html.toUtf8());
    file.close();

    QProcess browser;
    // --allow-file-access-from-files lets the script read the frames' documents and request file
    // links. --virtual-time-budget lets the page's async work run for up to 30 s of virtual time
    // before --dump-dom prints the DOM to standard output. The separate profile directory keeps
    // the run apart from any user profile.
    browser.start(program, {
        QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-quic"), QStringLiteral("--allow-file-access-from-files"),
        QStringLiteral("--user-data-dir=") + work.filePath(QStringLiteral("profile")),
        QStringLiteral("--virtual-time-budget=30000"), QStringLiteral("--dump-dom"),
        QUrl::fromLocalFile(checker).toString(QUrl::FullyEncoded)});
    // Two minutes of real time. A hung browser is killed and waited for, so the QProcess is not
    // destroyed while it still runs.
    if (!browser.waitForFinished(120000)) {
        browser.kill();
        browser.waitForFinished();
        return std::nullopt;
    }
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    // The dumped DOM escapes text, so the result holds no '<' and [^<]* takes the whole of it.
    static const QRegularExpression result(QStringLiteral("<pre id=\"result\">([^<]*)</pre>"));
    const auto match = result.match(dom);
    // Text still reading "pending" means the script did not finish within the budget.
    if (!match.hasMatch() || !match.captured(1).startsWith(QLatin1String("CHECKED")))
        return std::nullopt;
    QStringList lines = match.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Drops the CHECKED marker line; with nothing broken, the list is then empty.
    lines.removeFirst();
    // The dumped text escapes '&' in sources and hrefs; this turns it back.
    for (QString& line : lines)
        line.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return lines;
}

}  // namespace testsupport
