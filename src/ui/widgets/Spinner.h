#pragma once

#include <QWidget>

class QTimer;

// A small indeterminate progress indicator: a ring of spokes that turns while it is visible.
class Spinner : public QWidget {
  public:
    explicit Spinner(QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer* timer_;
    int phase_ = 0;
};
