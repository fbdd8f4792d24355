#pragma once

#include "platform/ui/AnimatedProgressBar.h"

#include <QFont>
#include <QString>

#include <functional>

// The progress bar of the learning-task cells: the kit's bar, with a choice between its own
// (possibly animated) progress setting and setting the value at once.
class QZProgressView : public AnimatedProgressBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QZProgressView)

public:
    explicit QZProgressView(const QRectF &frame = QRectF());
    ~QZProgressView() override;

    // Kept for a percentage label; the bar draws with its own.
    QString txtProgress() const { return m_txtProgress; }
    void setTxtProgress(const QString &text) { m_txtProgress = text; }
    QFont txtFont() const { return m_txtFont; }
    void setTxtFont(const QFont &font) { m_txtFont = font; }

    // At once, whatever the kit's animation switch says.
    void setProgress(double progress);
    // Animated: the kit's own setting; else at once.
    void setProgress(double progress, bool animate);
    // Animated: the kit's own setting, and the block runs when a timed move arrives; else at
    // once, and the block is not used.
    void setProgress(double progress, bool animate, std::function<void()> completion);

private:
    QString m_txtProgress;
    QFont m_txtFont;
};
