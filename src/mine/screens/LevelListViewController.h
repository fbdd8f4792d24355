#pragma once

#include "mine/screens/LedgerListController.h"

#include <QPointer>

class Button;
class Label;
class ProgressBar;

// "等级明细": the user's name and account, level and experience, the progress towards the
// next level, and below it the paged ledger of experience gains; "等级说明" opens the level
// table.
class LevelListViewController : public LedgerListController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LevelListViewController)

public:
    explicit LevelListViewController(QObject *parent = nullptr);
    ~LevelListViewController() override;

    static LevelListViewController *loadFromSB() { return new LevelListViewController; }

    // Pushes the level table.
    void actionLevelDesc();

    Label *lblName() const;
    Label *lblAccount() const;
    Label *lblLevel() const;
    Label *lblExp() const;
    Label *lblExp1() const;
    Label *lblNextExp() const;
    Label *lblNextLevel() const;
    Label *lblNextExpDesc() const;
    ProgressBar *pvLevel() const;
    Button *btnLevelDesc() const;

protected:
    void viewDidLoad() override;
    void fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError) override;
    bool hasMoreData() const override;
    void fillLedgerCell(LevelListCell *cell, const ModelPtr &row) override;

private:
    View *buildHeader();
    void showExperience(qint64 exp, qint64 maxExp, const QString &level, const QString &nextLevel);

    QPointer<Label> m_lblName;
    QPointer<Label> m_lblAccount;
    QPointer<Label> m_lblLevel;
    QPointer<Label> m_lblExp;
    QPointer<Label> m_lblExp1;
    QPointer<Label> m_lblNextExp;
    QPointer<Label> m_lblNextLevel;
    QPointer<Label> m_lblNextExpDesc;
    QPointer<ProgressBar> m_pvLevel;
    QPointer<Button> m_btnLevelDesc;
};
