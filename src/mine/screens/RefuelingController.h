#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/KeyboardAvoidingScrollView.h"

#include <QPointer>

class Button;

// "+油": a page of buttons to the colleague microblog, the welfare page, the Q&A community
// and the lottery. As the root of its tab it has no navigation bar, and the screens it opens
// get theirs back; pushed over another screen it keeps the bar, whose back button is the
// only way back.
class RefuelingController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefuelingController)

public:
    explicit RefuelingController(QObject *parent = nullptr);
    ~RefuelingController() override;

    static RefuelingController *loadFromSB();

    void actionColleagueBlog();
    void actiomMoreWelfare();
    void actionQA();
    void actionPrize();
    void actionTeacher() {}

    KeyboardAvoidingScrollView *scrollview() const { return m_scrollview; }
    // The page's button with that caption.
    Button *buttonTitled(const QString &caption) const;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void pushThenShowBar(ViewController *screen, bool hidesBottomBar);
    bool isStackRoot() const;

    QPointer<KeyboardAvoidingScrollView> m_scrollview;
};
