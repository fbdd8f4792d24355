#pragma once

#include "platform/controllers/ViewController.h"

class Button;

// The board's table header: the hot lists, the knowledge page and the user's own Q&A space.
class QAHeaderController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QAHeaderController)

public:
    static constexpr double headerHeight = 90;

    explicit QAHeaderController(QObject *parent = nullptr);
    ~QAHeaderController() override;

    // The hot lists.
    void actionRecommend();
    // The knowledge page.
    void actionKnowledge();
    // The user's own Q&A space.
    void actionINdividualCenter();
    void loadData() {}

    QList<Button *> buttons() const;

protected:
    void loadView() override;
    void viewDidLoad() override;
};
