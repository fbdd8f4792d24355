#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Hands the wheel turned over a widget, and over the widgets made inside it later, on to the
// widgets that hold it, as if the widget were not there. For content that has nothing of its
// own to scroll but takes the wheel anyway (a web page drawn inside a list's row), so that
// the list under the pointer still turns.
class WheelPassOn final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WheelPassOn)

public:
    // Lives as long as `content`.
    static void install(QWidget *content);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelPassOn(QWidget *content);
    void watch(QWidget *widget);

    QPointer<QWidget> m_content;
};
