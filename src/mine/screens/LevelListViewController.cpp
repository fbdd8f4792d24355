/*
 * Shows the user's level and experience in a table header above a paged ledger of experience
 * gains. Loading builds the header, fills in the name and account from the stored user, asks for
 * the experience figures, and then runs the base class's own loading. The figures arrive later
 * through showExperience, which writes the level, the numbers and the bar together. The ledger
 * rows take a separate path: the three overrides at the end connect the base list to the shared
 * LevelManager, which keeps the paging state.
 */
#include "mine/screens/LevelListViewController.h"

#include "core/session/UserModel.h"
#include "mine/data/LevelManager.h"
#include "mine/data/ListPaging.h"
#include "mine/screens/LevelInstructionViewController.h"
#include "mine/screens/LevelListCell.h"
#include "mine/screens/MineParts.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/table/TableView.h"

LevelListViewController::LevelListViewController(QObject *parent)
    : LedgerListController(parent)
{
    setTitle(QStringLiteral("等级明细"));
}

LevelListViewController::~LevelListViewController() = default;

// This and the accessors below give null until viewDidLoad has run buildHeader, because the fields
// are QPointers that are first assigned there.
Label *LevelListViewController::lblName() const
{
    return m_lblName;
}

Label *LevelListViewController::lblAccount() const
{
    return m_lblAccount;
}

Label *LevelListViewController::lblLevel() const
{
    return m_lblLevel;
}

Label *LevelListViewController::lblExp() const
{
    return m_lblExp;
}

Label *LevelListViewController::lblExp1() const
{
    return m_lblExp1;
}

Label *LevelListViewController::lblNextExp() const
{
    return m_lblNextExp;
}

Label *LevelListViewController::lblNextLevel() const
{
    return m_lblNextLevel;
}

Label *LevelListViewController::lblNextExpDesc() const
{
    return m_lblNextExpDesc;
}

ProgressBar *LevelListViewController::pvLevel() const
{
    return m_pvLevel;
}

Button *LevelListViewController::btnLevelDesc() const
{
    return m_btnLevelDesc;
}

void LevelListViewController::viewDidLoad()
{
    // The header has to come first: the lines below write to labels that buildHeader creates.
    tableView()->setTableHeaderView(buildHeader());
    // Without a user or its detail record, the name and account stay blank.
    if (const UserModel::Ptr user = UserModel::currentUser(); user && user->userDetail) {
        m_lblName->setText(user->userDetail->person_name);
        m_lblAccount->setText(QStringLiteral("(%1)").arg(user->userDetail->account_code));
        // Both texts must be set before this call, because it measures the name's text to decide
        // where the account starts.
        MineParts::placeAfter(m_lblName, m_lblAccount, 6);
    }
    if (const UserModel::Ptr user = UserModel::currentUser()) {
        // The answer can arrive after the screen is gone, so the callback holds it weakly and
        // checks it before touching any label.
        QPointer<LevelListViewController> self(this);
        // A failure leaves the header as it is laid out.
        user->fetchExperienceInfo(
            [self](RequestOperation *, const UserExperienceResInfo::Ptr &experience) {
                if (self && experience)
                    self->showExperience(experience->exp, experience->max_exp, experience->level_name,
                                         experience->next_level_name);
            },
            [](RequestOperation *, const ErrorInfoPtr &) {});
    }
    LedgerListController::viewDidLoad();
}

// Builds the header on a 375 by 170 canvas and fills the label, bar and button fields as it goes.
// The value labels start without text; only the captions and the button have fixed wording.
View *LevelListViewController::buildHeader()
{
    auto *header = new View(QRectF(0, 0, 375, 170));
    header->setBackgroundColor(Qt::white);
    header->setAutoresizingMask(View::FlexibleWidth);
    const QColor dark(0x33, 0x33, 0x33);
    const QColor grey(0x99, 0x99, 0x99);
    const QColor green(0x28, 0x9b, 0x62);
    m_lblName = MineParts::label(QRectF(15, 14, 150, 22), 17, dark, true);
    m_lblAccount = MineParts::label(QRectF(165, 16, 195, 20), 14, grey);
    Label *levelCaption = MineParts::label(QRectF(15, 46, 60, 18), 13, grey);
    levelCaption->setText(QStringLiteral("当前等级"));
    m_lblLevel = MineParts::label(QRectF(80, 44, 140, 22), 16, green, true);
    Label *expCaption = MineParts::label(QRectF(15, 72, 60, 18), 13, grey);
    expCaption->setText(QStringLiteral("当前经验"));
    m_lblExp = MineParts::label(QRectF(80, 70, 140, 22), 16, green, true);
    // The experience and its maximum start in separate boxes, 15 to 95 and 95 to 215;
    // showExperience closes the gap once the figures are known.
    m_lblExp1 = MineParts::label(QRectF(15, 104, 80, 16), 12, grey);
    m_lblNextExp = MineParts::label(QRectF(95, 104, 120, 16), 12, grey);
    m_lblNextLevel = MineParts::label(QRectF(215, 104, 145, 16), 12, grey);
    m_lblNextLevel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pvLevel = new ProgressBar(QRectF(15, 124, 345, 6));
    m_pvLevel->setProgressTintColor(green);
    m_pvLevel->setAutoresizingMask(View::FlexibleWidth);
    m_lblNextExpDesc = MineParts::label(QRectF(15, 138, 240, 18), 13, dark);
    m_btnLevelDesc = new Button(QRectF(265, 134, 95, 26));
    m_btnLevelDesc->setTitle(QStringLiteral("等级说明"));
    m_btnLevelDesc->setTitleColor(green);
    m_btnLevelDesc->titleLabel()->setFont(Font::systemFont(14));
    m_btnLevelDesc->setBorderColor(green);
    m_btnLevelDesc->setBorderWidth(0.5);
    m_btnLevelDesc->setCornerRadius(13);
    m_btnLevelDesc->addTarget(this, Control::TouchUpInside, [this](Control *) { actionLevelDesc(); });
    const QList<View *> parts{m_lblName, m_lblAccount, levelCaption, m_lblLevel, expCaption, m_lblExp, m_lblExp1,
                              m_lblNextExp, m_lblNextLevel, m_pvLevel, m_lblNextExpDesc, m_btnLevelDesc};
    for (View *view : parts)
        header->addSubview(view);
    // The hairline's top is 170 - 0.5 = 169.5, so it lies on the header's bottom edge.
    header->addSubview(MineParts::line(QRectF(0, 169.5, 375, 0.5)));
    return header;
}

// Writes one set of figures into the header. With exp 320 and maxExp 500 the pair reads "320/500",
// the line below the bar says 180 more are needed, and the bar stands at 0.64. A maxExp of 0 means
// that there is no next level.
void LevelListViewController::showExperience(qint64 exp, qint64 maxExp, const QString &level, const QString &nextLevel)
{
    m_lblLevel->setText(level);
    m_lblExp->setText(QString::number(exp));
    m_lblExp1->setText(QString::number(exp));
    m_lblNextExp->setText(QStringLiteral("/%1").arg(maxExp));
    // "320/500": the maximum follows the experience at once.
    MineParts::placeAfter(m_lblExp1, m_lblNextExp, 0);
    m_lblNextLevel->setText(nextLevel);
    // No next level: the bar is full and names nothing ahead. The line under it goes back to
    // its laid-out (empty) text, so a stored answer's figure never stays behind.
    if (maxExp == 0) {
        // This clears the next level name written just above, and the return keeps a zero maximum
        // from reaching the division below.
        m_lblNextLevel->setText(QString());
        m_lblNextExpDesc->setText(QString());
        m_pvLevel->setProgress(1.0);
        return;
    }
    m_lblNextExpDesc->setText(QStringLiteral("下一级还需%1经验").arg(maxExp - exp));
    // Both figures become floats before dividing; an integer division would give 0 for any
    // experience below the maximum.
    m_pvLevel->setProgress(double(float(exp) / float(maxExp)));
}

void LevelListViewController::actionLevelDesc()
{
    // The stack is checked before the level table is created, so without one nothing is made that
    // would need deleting.
    if (NavigationController *navigation = navigationController())
        navigation->pushViewController(LevelInstructionViewController::loadFromSB(), true);
}

// Gets the first page or the next one from the shared manager. Both requests use the same success
// handler and pass the caller's error handler on unchanged.
void LevelListViewController::fetchPage(bool firstPage, Rows onRows, BaseRequestInfo::ErrorBlock onError)
{
    // A list of LevelListModel pointers does not convert to a list of base pointers by itself, so
    // the new list is built element by element from the iterator range.
    auto rows = [onRows](RequestOperation *, const QList<LevelListModel::Ptr> &gains) {
        onRows(ModelList(gains.cbegin(), gains.cend()));
    };
    LevelManager *manager = LevelManager::shareInstance();
    if (firstPage)
        manager->fetchLevelListOnSuccess(rows, std::move(onError));
    else
        manager->fetchMoreLevelListOnSuccess(rows, std::move(onError));
}

bool LevelListViewController::hasMoreData() const
{
    // The answer comes from the manager's paging state, the same manager that fetchPage asks for
    // rows, so this screen keeps no page count of its own.
    return LevelManager::shareInstance()->levelListPaging().hasMoreData;
}

void LevelListViewController::fillLedgerCell(LevelListCell *cell, const ModelPtr &row)
{
    // Rows arrive as base pointers. A null row or one of another type fails the cast, and the cell
    // is left as it was.
    if (const auto gain = std::dynamic_pointer_cast<LevelListModel>(row))
        cell->setLevelModel(*gain);
}
