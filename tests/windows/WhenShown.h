#pragma once
// Acts on a modal window while its exec() runs: `action` is queued each time the window is
// shown, so it runs inside the window's own event loop. A window still open 20 s after it was
// shown is ended with result -1 and the test fails, so a window nobody ends cannot hang the suite.
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class WhenShown : public QObject {
public:
    WhenShown(QDialog* window, std::function<void()> action)
        : window_(window), action_(std::move(action))
    {
        window_->installEventFilter(this);
        deadline_.setSingleShot(true);
        deadline_.setInterval(20000);
        QObject::connect(&deadline_, &QTimer::timeout, this, [this] {
            if (window_->isVisible()) {
                ADD_FAILURE() << "window " << window_->objectName().toStdString() << " left open";
                window_->done(-1);
            }
        });
    }
    ~WhenShown() override { window_->removeEventFilter(this); }

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    int shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            ++shown_;
            deadline_.start();
            QTimer::singleShot(0, this, [this] {
                if (action_)
                    action_();
            });
        }
        return false;
    }

private:
    QDialog* window_;
    std::function<void()> action_;
    QTimer deadline_;
    int shown_ = 0;
};
