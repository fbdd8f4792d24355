#pragma once

#include "platform/controllers/ViewController.h"

#include <QList>
#include <QPointer>

class Button;
class Control;
class KvAutoKeyboardView;
class TextView;

// The feedback form: one of four kinds ("功能问题", "优化建议", "咨询投诉", "其他", tags 201
// to 204) and a text of at most 1000 characters once its outer blanks are left aside, sent
// as typed. "反馈记录" opens the history of what the user sent.
class FeedbackController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackController)

public:
    static constexpr qsizetype maxLength = 1000;
    static constexpr int typeTagBase = 200;

    explicit FeedbackController(QObject *parent = nullptr);
    ~FeedbackController() override;
    static FeedbackController *loadFromSB() { return new FeedbackController; }

    // The chosen kind, 1 to 4.
    qint64 feedbackType() const { return m_feedbackType; }

    KvAutoKeyboardView *scrollview() const;
    TextView *tvContent() const;
    Button *btnSubmit() const;
    // The kind button with that tag, 201 to 204.
    Button *typeButton(int tag) const;

    void actionSelectType(Button *sender);
    void actionLeftDrawer(QObject *sender);
    void actionSubmit();
    void submitFeedback();
    // Pushes the history.
    void actionHistory();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void endEditing();

    qint64 m_feedbackType = 1;
    bool m_submitting = false;
    bool m_observingDrawer = false;
    QPointer<KvAutoKeyboardView> m_scrollview;
    QPointer<TextView> m_tvContent;
    QPointer<Button> m_btnSubmit;
    QList<QPointer<Button>> m_typeButtons;
};
