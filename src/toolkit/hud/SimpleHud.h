#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <functional>

class Button;
class Control;
class SpHudContainView;

// A prompt over the whole window: a title, a description, a "later" and a "go ahead"
// button, each with its own callback. At most one is shown at a time through show().
class SimpleHud : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimpleHud)

public:
    static constexpr double fadeDuration = 0.3;

    explicit SimpleHud(const QRectF &frame = QRectF());
    ~SimpleHud() override;

    // A new prompt from its layout.
    static SimpleHud *hud();
    // The prompt last shown through show(), until it has gone.
    static SimpleHud *current();

    SpHudContainView *containView() const;
    Button *btnNextTime() const;
    Button *btnGoEvaluate() const;
    std::function<void()> onCancel;
    std::function<void()> onConfirm;

    void setTitle(const QString &title);
    void setDesc(const QString &desc);

    // Closes the current prompt and shows this one over the application's window.
    void show();
    // Shows this one over the view; the current prompt is left alone.
    void showOnView(View *view);
    // Fades out, then leaves; closing one already fading does nothing.
    void close();
    void actionNextTime(Control *sender);
    void actionGoEvaluate(Control *sender);

    // Styles the box.
    void awakeFromNib() override;

private:
    QPointer<SpHudContainView> m_containView;
    QPointer<Button> m_btnNextTime;
    QPointer<Button> m_btnGoEvaluate;
    bool m_closing = false;
};
