#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/Label.h"
#include "report/data/Rule21InfoModel.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QPointer>

class Button;

// "21次法则": the day's reward for a practice, asked at every appearance, and the start of
// the practice once the user has at least five exercises.
class Rule21Controller : public ViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rule21Controller)

public:
    static constexpr qint64 kMinimumExercises = 5;

    explicit Rule21Controller(QObject *parent = nullptr);
    ~Rule21Controller() override;

    static Rule21Controller *loadFromSB();

    // The reward label's text for a record, or none when the label is hidden.
    static QString rewardText(const Rule21InfoModel &info);
    void showRule21Info(const Rule21InfoModel::Ptr &info);
    void start();

    Label *lblReward() const { return m_lblReward; }
    Button *btnStart() const { return m_btnStart; }
    Rule21InfoModel::Ptr rule21Info() const { return m_rule21Info; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QPointer<Label> m_lblReward;
    QPointer<Button> m_btnStart;
    Rule21InfoModel::Ptr m_rule21Info;
};
