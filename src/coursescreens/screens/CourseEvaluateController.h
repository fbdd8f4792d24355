#pragma once

#include "course/data/records/CourseModel.h"
#include "coursescreens/screens/CourseEvaluateDelegate.h"
#include "platform/GuardedDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/list/EasyTableViewController.h"

#include <QPointer>

#include "platform/controllers/BarButtonItem.h"
class CourseCreateEvaluateResInfo;
class EvaluateTemplateStarCell;
class Label;
class TextView;

// "撰写评价": stars per item of the course's evaluation template and a comment of at most
// 255 characters, submitted together; the rewards the submission earned are shown after.
class CourseEvaluateController final : public EasyTableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseEvaluateController)

public:
    // A comment reaching this many UTF-16 units is refused.
    static constexpr qsizetype kCommentLimit = 256;
    static constexpr double kCommentDesignedHeight = 120;

    explicit CourseEvaluateController(QObject *parent = nullptr);
    ~CourseEvaluateController() override;

    static CourseEvaluateController *loadFromSB() { return new CourseEvaluateController; }

    CourseModel::Ptr course() const { return m_course.lock(); }
    // The opener keeps the course alive.
    void setCourse(const CourseModel::Ptr &course) { m_course = course; }
    void setDelegate(QObject *owner, const CourseEvaluateDelegate &delegate) { m_delegate.set(owner, delegate); }

    QList<DimensionItemModel::Ptr> arrDimensions() const { return m_arrDimensions; }
    Label *lblCourseName() const { return m_lblCourseName; }
    Label *lblLecturer() const { return m_lblLecturer; }
    TextView *txwComment() const { return m_txwComment; }
    View *footerView() const { return m_footerView; }
    BarButtonItem *submitItem() const { return m_submitItem; }

    void loadData();
    void setupTableModel(const QList<DimensionItemModel::Ptr> &items);
    void evaluateTemplateStarCell(EvaluateTemplateStarCell *cell, float starLevel);
    void ActionSubmit();
    void hideKeyboard();
    // "奖励 %d 金币", "奖励 %d 学分" or "\n\t %d 学分"…; null when nothing was earned.
    static QString getEvaluateRewards(const CourseCreateEvaluateResInfo *rewards);

    // Back to the first course detail of the stack, else one screen back.
    void actionAutoBack(QObject *sender) override;

protected:
    void setupParams() override;
    void setupCorvelModel() override;
    void viewDidLoad() override;

private:
    void setupUI();
    void commentChanged();
    void layoutFooter();

    std::weak_ptr<CourseModel> m_course;
    GuardedDelegate<CourseEvaluateDelegate> m_delegate;
    QList<DimensionItemModel::Ptr> m_arrDimensions;
    Label *m_lblCourseName = nullptr;
    Label *m_lblLecturer = nullptr;
    TextView *m_txwComment = nullptr;
    QPointer<View> m_footerView;
    QPointer<BarButtonItem> m_submitItem;
    // The comment as last accepted, to put back when an edit would pass the limit.
    QString m_acceptedComment;
    // The learner touched a star or the comment: a later template leaves the input alone.
    bool m_inputTouched = false;
    bool m_submitting = false;
};
