#pragma once
// The gallery assistant: five steps to a gallery, each a short text and a picture read from the
// assistant directory beside the program, in English or German. A small window that stays above
// the main window without blocking it; created once at start-up, shown from the main menu, and
// only hidden when closed, so it keeps its step and language. A text or picture that cannot be
// read is not reported: the memo or the picture keeps what it showed.
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class TFormAutoSize;
class TrectLabel;
}  // namespace controls

namespace windows {

class Twebassistentwindow : public QWidget {
    Q_OBJECT
public:
    explicit Twebassistentwindow(QWidget* parent = nullptr);

    // 1 to 5, and 1 English, 2 German.
    qint32 AssistantStep = 1;
    qint32 AssistantLanguage = 1;
    // The directory of the step files, ending with "/" (set by the main window's creation).
    QString AssistantDir;

    QFrame* Panel6;
    QLabel* Image1;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Panel2;
    QPushButton* Button2;
    QPushButton* Button1;
    QPushButton* Button3;
    QFrame* Panel4;
    controls::TrectLabel* rectLabel2;
    controls::TrectLabel* rectLabel1;
    QFrame* Panel7;
    QPlainTextEdit* webmemo;
    QLabel* Panel5;
    controls::TFormAutoSize* FormAutoSize1;

    void FormCreate();
    void FormShow();
    void Button1Click();  // next step
    void Button2Click();  // previous step
    void Button3Click();  // hide
    void rectLabel2Click();  // English
    void rectLabel1Click();  // German
    void ShowAssistantStep();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace windows
