/*
 * Runs the form in which a learner rates a course: star rows for the dimensions, a comment box in
 * the table footer and a submit button. viewDidLoad builds the views, then loadData fills them
 * from the template and an earlier comment. Touched stars and accepted edits set m_inputTouched,
 * which stops later template answers from replacing the input. ActionSubmit sends the trimmed
 * comment with the dimension items, marks the course as evaluated and tells the delegate. The
 * course is held weakly: once it is gone, loading and submitting do nothing.
 */
#include "coursescreens/screens/CourseEvaluateController.h"

#include "core/net/CommonErrorResInfo.h"
#include "course/data/records/CourseCreateEvaluateResInfo.h"
#include "course/data/records/CourseEvaluateTemplateResInfo.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/EvaluateTemplateStarCell.h"
#include "coursescreens/screens/EvaluateTemplateStarCellObj.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextView.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/alert/AlertViewBlock.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/foundation/StringUtil.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/KvCellFactory.h"

#include <QFontMetricsF>

CourseEvaluateController::CourseEvaluateController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
}

CourseEvaluateController::~CourseEvaluateController() = default;

// The table's own loading is switched off because viewDidLoad calls loadData itself.
void CourseEvaluateController::setupParams()
{
    setPullDownToRefresh(false);
    setPullUpToLoadMore(false);
    setAutoLoadData(false);
}

void CourseEvaluateController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    QPointer<CourseEvaluateController> self(this);
    // Points each star cell at this screen, so that a touch reaches evaluateTemplateStarCell. The
    // QPointer covers callbacks that run after the screen is gone.
    cellFactory()->registObjClass<EvaluateTemplateStarCellObj>([self](TableViewCell *cell, KWCellObject *) {
        auto *star = qobject_cast<EvaluateTemplateStarCell *>(cell);
        if (!self || !star)
            return;
        star->setDelegate(self, EvaluateTemplateStarCellDelegate{
                                    .evaluateTemplateStarCell =
                                        [self](EvaluateTemplateStarCell *touched, float level) {
                                            if (self)
                                                self->evaluateTemplateStarCell(touched, level);
                                        },
                                });
    });
}

void CourseEvaluateController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    // setupUI creates the labels and the text box that loadData writes to, so it has to come
    // first.
    setupUI();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    loadData();
}

void CourseEvaluateController::setupUI()
{
    setTitle(QStringLiteral("撰写评价"));
    TableView *table = tableView();
    table->setEstimatedRowHeight(0);
    // The table may have no width yet; 375 is used then, and the flexible widths let the views
    // adapt later.
    const double width = table->bounds().width() > 0 ? table->bounds().width() : 375;

    auto *header = new View(QRectF(0, 0, width, 70));
    header->setBackgroundColor(Qt::white);
    m_lblCourseName = new Label(QRectF(15, 12, width - 30, 24));
    m_lblCourseName->setAutoresizingMask(View::FlexibleWidth);
    m_lblCourseName->setFont(Font::boldSystemFont(17));
    m_lblLecturer = new Label(QRectF(15, 40, width - 30, 20));
    m_lblLecturer->setAutoresizingMask(View::FlexibleWidth);
    m_lblLecturer->setFont(Font::systemFont(14));
    m_lblLecturer->setTextColor(AppColor::colorWithHexString(QStringLiteral("#888888")));
    header->addSubview(m_lblCourseName);
    header->addSubview(m_lblLecturer);
    table->setTableHeaderView(header);

    // The extra 44 is a margin of 22 above and 22 below the box; layoutFooter adds the same sum.
    auto *footer = new View(QRectF(0, 0, width, kCommentDesignedHeight + 44));
    m_txwComment = new TextView(QRectF(15, 22, width - 30, kCommentDesignedHeight));
    m_txwComment->setAutoresizingMask(View::FlexibleWidth);
    m_txwComment->setFont(Font::systemFont(15));
    m_txwComment->setPlaceholder(QStringLiteral("输入评价内容"));
    m_txwComment->setBorderWidth(1);
    m_txwComment->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_txwComment->setAccessibilityLabel(QStringLiteral("输入评价内容"));
    QPointer<CourseEvaluateController> self(this);
    m_txwComment->setDelegate(this, TextView::Delegate{
                                        .didEndEditing =
                                            [self](TextView *) {
                                                if (self)
                                                    self->layoutFooter();
                                            },
                                        .didChange =
                                            [self](TextView *) {
                                                if (self)
                                                    self->commentChanged();
                                            },
                                    });
    footer->addSubview(m_txwComment);
    m_footerView = footer;
    table->setTableFooterView(footer);

    m_submitItem = new BarButtonItem(QStringLiteral("提交"), BarButtonItem::Style::Plain, this,
                                     [self](BarButtonItem *) {
                                         if (self)
                                             self->ActionSubmit();
                                     },
                                     this);
    navigationItem()->setRightBarButtonItem(m_submitItem);

    auto *tap = new TapGestureRecognizer(this, [self](GestureRecognizer *) {
        if (self)
            self->hideKeyboard();
    });
    // Lets the tap that closes the keyboard also reach the view under it, such as a star;
    // otherwise the recognizer would take the touch away.
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
}

// Shows the course and lecturer names at once, then asks for the template. The success callback
// can run more than once, and each run rebuilds the rows until the learner has entered something.
void CourseEvaluateController::loadData()
{
    const CourseModel::Ptr course = m_course.lock();
    if (!course)
        return;
    m_lblCourseName->setText(course->course_name);
    m_lblLecturer->setText(course->lecturer_name);
    QPointer<CourseEvaluateController> self(this);
    course->fetchEvaluateTemplate(
        [self](RequestOperation *, const ResponseObject &object) {
            // A later delivery (the network after the cache) must not wipe what the learner
            // has started to enter.
            if (!self || self->m_inputTouched)
                return;
            const auto answer = object.as<CourseEvaluateTemplateResInfo>();
            QList<DimensionItemModel::Ptr> items;
            // The dimensions come from the first entry alone. With no entry, or a null one, the
            // form has no star rows but keeps its comment box.
            if (answer && !answer->evaluations_detail.isEmpty() && answer->evaluations_detail.first())
                items = answer->evaluations_detail.first()->arrDimension;
            self->setupTableModel(items);
            const QString earlier = answer ? answer->evaluation_content : QString();
            // A refused edit falls back to this text, so it has to match what the box shows.
            self->m_acceptedComment = earlier;
            self->m_txwComment->setText(earlier);
            self->layoutFooter();
        },
        [](RequestOperation *, const ErrorInfoPtr &) {
            // A failed template leaves the form empty; nothing to say.
        });
}

void CourseEvaluateController::setupTableModel(const QList<DimensionItemModel::Ptr> &items)
{
    // ActionSubmit sends this list; the rows below are built from the same item pointers, in the
    // same order.
    m_arrDimensions = items;
    KWMutableTableViewModelKv::removeAllObjs(model());
    QList<KWCellObjectPtr> rows;
    for (const DimensionItemModel::Ptr &item : items)
        rows.append(EvaluateTemplateStarCellObj::objectWithDimension(item));
    model()->addObjectsFromArray(rows);
    tableView()->reloadData();
}

void CourseEvaluateController::evaluateTemplateStarCell(EvaluateTemplateStarCell *cell, float starLevel)
{
    EvaluateTemplateStarCellObj *row = cell ? cell->cellObj() : nullptr;
    if (!row || !row->dimension())
        return;
    // A touched star counts as input even without a comment, so a late template cannot reset the
    // score.
    m_inputTouched = true;
    row->dimension()->user_score = double(starLevel);
}

void CourseEvaluateController::commentChanged()
{
    // The length has to stay below kCommentLimit: a text of exactly that many UTF-16 units is
    // already refused. m_acceptedComment keeps the last text that passed or was loaded.
    const QString text = m_txwComment->text();
    // Typed or pasted, an edit that would reach the limit is refused whole.
    if (text.size() >= kCommentLimit) {
        m_txwComment->setText(m_acceptedComment);
        return;
    }
    m_acceptedComment = text;
    m_inputTouched = true;
    layoutFooter();
}

// Fits the box and the footer to the text; runs after loading, after an accepted edit and when
// editing ends. Before setupUI there is nothing to fit.
void CourseEvaluateController::layoutFooter()
{
    if (!m_footerView || !m_txwComment)
        return;
    const QFontMetricsF metrics(m_txwComment->font());
    const double width = m_txwComment->frame().width();
    const QRectF measured = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, m_txwComment->text());
    QRectF box = m_txwComment->frame();
    // From 251 on the box follows the text with 8 to spare; below that it has the designed height.
    // A text 300 high gives a box of 308 and a footer of 352.
    box.setHeight(measured.height() >= 251 ? measured.height() + 8 : kCommentDesignedHeight);
    m_txwComment->setFrame(box);
    QRectF footer = m_footerView->frame();
    footer.setHeight(box.height() + 44);
    m_footerView->setFrame(footer);
    // Setting the footer again hands the table the new height.
    tableView()->setTableFooterView(m_footerView);
}

void CourseEvaluateController::hideKeyboard()
{
    if (m_txwComment)
        m_txwComment->resignFirstResponder();
}

void CourseEvaluateController::ActionSubmit()
{
    const CourseModel::Ptr course = m_course.lock();
    // The flag refuses a second submission while one is running; the disabled button shows the
    // same to the learner.
    if (!course || m_submitting)
        return;
    const QString comment = StringUtil::trim(m_txwComment->text());
    m_submitting = true;
    m_submitItem->setEnabled(false);
    QPointer<CourseEvaluateController> self(this);
    course->addEvaluateContent(
        comment, m_arrDimensions,
        [self, evaluated = std::weak_ptr<CourseModel>(course)](RequestOperation *, const ResponseObject &object) {
            // The course counts as evaluated wherever the composer was opened from, so that
            // no screen keeps asking for the evaluation just given.
            if (const CourseModel::Ptr done = evaluated.lock())
                done->evaluation_state = true;
            if (!self)
                return;
            // The delegate may pop and so destroy this screen, hence the second check before
            // members are used.
            self->m_delegate.tell(&CourseEvaluateDelegate::courseEvaluateControllerDidSubmit, self.data());
            if (!self)
                return;
            self->m_submitting = false;
            if (self->m_submitItem)
                self->m_submitItem->setEnabled(true);
            const auto rewards = object.as<CourseCreateEvaluateResInfo>();
            const QString text = getEvaluateRewards(rewards.get());
            // A null text means there was no reward; a short message then takes the place of the
            // alert.
            if (!text.isNull())
                AlertViewBlock::alertViewWithTitle(QStringLiteral("感谢评价"), text, QStringLiteral("确定"));
            else
                VXProgressHUD::showSuccessWithStatus(QStringLiteral("感谢评价"));
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self)
                return;
            // The stars and the comment stay as they were, so the learner can submit again.
            self->m_submitting = false;
            if (self->m_submitItem)
                self->m_submitItem->setEnabled(true);
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
        });
}

// Joins the rewards that are not zero. The first one found gets the leading 奖励 and the others a
// new line: 10 coins, no credit and 5 experience give "奖励 10 金币" with "5 经验" below it. Null
// rewards, or none that count, give a null string, which the caller tests for.
QString CourseEvaluateController::getEvaluateRewards(const CourseCreateEvaluateResInfo *rewards)
{
    if (!rewards)
        return {};
    auto counted = [](const QVariant &value) { return value.isValid() && !value.isNull() && value.toLongLong() != 0; };
    QString text;
    if (counted(rewards->reward_coin))
        text = QStringLiteral("奖励 %1 金币").arg(rewards->reward_coin.toLongLong());
    if (counted(rewards->reward_credit)) {
        text += text.isNull() ? QStringLiteral("奖励 %1 学分").arg(rewards->reward_credit.toLongLong())
                              : QStringLiteral("\n\t %1 学分").arg(rewards->reward_credit.toLongLong());
    }
    if (counted(rewards->reward_empiric)) {
        text += text.isNull() ? QStringLiteral("奖励 %1 经验").arg(rewards->reward_empiric.toLongLong())
                              : QStringLiteral("\n\t %1 经验").arg(rewards->reward_empiric.toLongLong());
    }
    return text;
}

void CourseEvaluateController::actionAutoBack(QObject *)
{
    NavigationController *navigation = navigationController();
    if (!navigation)
        return;
    // Goes back to the course detail if the stack holds one, past the screens in between: from
    // detail, list and composer the learner lands on the detail. Without one, a single screen is
    // popped.
    for (ViewController *screen : navigation->viewControllers()) {
        if (qobject_cast<CourseDetailController *>(screen)) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
    navigation->popViewControllerAnimated(true);
}
