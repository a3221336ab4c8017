#include "ui/widgets/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the application's events until a widget of the window is painted: the window itself
// may never be, covered as it is by its children. The toolkit puts what it painted on the screen
// before it returns to the event loop, where the work waits in the queue.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, window_, std::move(then_));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

void whenFirstPainted(QWidget* window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}
