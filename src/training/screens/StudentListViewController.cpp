/*
 * Shows a class's participants in a grid that is filled page by page from the shared
 * StudentManager. Loading the view builds the grid and an initially hidden empty-list label, then
 * the controller becomes data source and delegate and asks for the first page. A refresh replaces
 * the models, and a further page is appended to them. A generation number, raised by each refresh,
 * lets late answers be recognised and dropped. Cells are filled by looking up the photo and name
 * through their tags.
 */
#include "training/screens/StudentListViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Xib.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/image/ImageViewLoading.h"
#include "toolkit/list/CollectionViewZBRefreshExtend.h"
#include "toolkit/list/SectionBackgroundLayout.h"
#include "training/data/StudentManager.h"
#include "training/data/StudentModel.h"
#include "training/screens/StudentCollectionCell.h"

#include <QUrl>

namespace {

const QString kStudentCellIdentifier = QStringLiteral("studentCollectionCell");
const QString kStudentSectionBackground = QStringLiteral("SectionBackgroundView");

} // namespace

StudentListViewController::StudentListViewController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("参与者"));
}

StudentListViewController::~StudentListViewController()
{
    // The grid holds this controller as data source and delegate, so both are cleared in case the
    // grid is still alive; the QPointer is null if it has gone already.
    if (m_collectionView) {
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

void StudentListViewController::loadView()
{
    auto *root = new View(QRectF(0, 0, 375, 603));
    // Factories are registered by name and outlive this screen, so a second visit finds the name
    // taken and does not register it again.
    if (!Xib::contains(kStudentSectionBackground)) {
        Xib::registerFactory(kStudentSectionBackground, [] {
            auto *background = new View;
            background->setBackgroundColor(Qt::white);
            return background;
        });
    }
    m_collectionViewLayout = new SectionBackgroundLayout(this);
    // With 14 on each side, a 375 wide grid has 347 for its items. Four take 4 * 80 + 3 * 4 = 332,
    // and a fifth would need 416, so a row holds four.
    m_collectionViewLayout->setItemSize(QSizeF(StudentCollectionCell::itemWidth, StudentCollectionCell::itemHeight));
    m_collectionViewLayout->setMinimumLineSpacing(8);
    m_collectionViewLayout->setMinimumInteritemSpacing(4);
    m_collectionViewLayout->setSectionInset(QMarginsF(14, 10, 14, 10));
    m_collectionView = new CollectionView(root->bounds(), m_collectionViewLayout);
    m_collectionView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_collectionView->setAccessibilityLabel(title());
    // The identifier must be the one cellForItem dequeues with, and the cell made here must have
    // the tagged subviews it looks for.
    m_collectionView->registerNib([]() -> CollectionViewCell * { return new StudentCollectionCell; },
                                  kStudentCellIdentifier);
    root->addSubview(m_collectionView);
    m_vNoResult = new Label(QRectF(0, 200, 375, 30));
    m_vNoResult->setAutoresizingMask(View::FlexibleWidth);
    m_vNoResult->setTextAlignment(Qt::AlignCenter);
    m_vNoResult->setTextColor(QColor(0x99, 0x99, 0x99));
    m_vNoResult->setText(QStringLiteral("暂时还没有参与者"));
    m_vNoResult->setHidden(true);
    root->addSubview(m_vNoResult);
    setView(root);
}

void StudentListViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    setupUI();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // The refresh callbacks hold a QPointer, so one that fires after the controller is destroyed
    // does nothing.
    QPointer<StudentListViewController> self(this);
    CollectionViewZBRefreshExtend::addHeaderOnCallback(m_collectionView, [self] {
        if (self)
            self->loadData();
    });
    CollectionViewZBRefreshExtend::addFooterOnCallback(m_collectionView, [self] {
        if (self)
            self->loadMoreData();
    });
    // Whether more pages exist is unknown until the first one arrives, so pulling up is not
    // offered before then.
    ScrollViewRefresh::setFooterHidden(m_collectionView, true);
    // The first request goes out here, so training_id has to be set before the view is loaded.
    loadData();
}

void StudentListViewController::setupUI()
{
    m_models.clear();
    m_collectionView->setBackgroundColor(QColor(235, 235, 241));
    view()->setBackgroundColor(QColor::fromRgbF(0.89f, 0.89f, 0.89f));
    // The kind named here is the name loadView registered a factory under, so the two must stay
    // the same.
    m_collectionViewLayout->setDecorationViewOfKinds({kStudentSectionBackground, QString()});
    m_collectionViewLayout->setAlternateBackgrounds(true);
    m_collectionViewLayout->setScrollDirection(CollectionViewFlowLayout::ScrollDirection::Vertical);
    m_collectionView->setDelegate(this);
    m_collectionView->setDataSource(this);
}

void StudentListViewController::loadData()
{
    // Marks every earlier request as outdated. If a second refresh starts while the first is
    // running, the number goes from 1 to 2 and the answer carrying 1 is ignored, whichever comes
    // back first.
    const quint64 generation = ++m_generation;
    // A next page still on its way is now outdated, and its answer returns before clearing this
    // flag. Without the reset here, loadMoreData would refuse to run from then on.
    m_loadingMore = false;
    QPointer<StudentListViewController> self(this);
    StudentManager::shareInstance()->fetchStudentTrainingList(
        training_id,
        [self, generation](RequestOperation *, const QList<StudentModel::Ptr> &page) {
            if (!self || self->m_generation != generation || !self->m_collectionView)
                return;
            // The models are replaced before reloadData, because the grid reads its count and
            // cells from them. An empty page brings up the label, and any other page hides it.
            self->m_models = page;
            self->m_vNoResult->setHidden(!page.isEmpty());
            ScrollViewRefresh::setFooterHidden(self->m_collectionView, !StudentManager::shareInstance()->hasMoreData);
            self->m_collectionView->reloadData();
            ScrollViewRefresh::headerEndRefreshing(self->m_collectionView);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            // A failed refresh keeps the participants already shown; just the header's spinner is
            // ended, and only for the latest refresh.
            if (self && self->m_generation == generation && self->m_collectionView)
                ScrollViewRefresh::headerEndRefreshing(self->m_collectionView);
        });
}

void StudentListViewController::loadMoreData()
{
    // One next page at a time: a second pull during a request would ask for more before the first
    // page has been added.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    // The generation is read but not raised, since a next page continues the current list. A
    // refresh started meanwhile raises it, and this page is then not appended to the new list.
    const quint64 generation = m_generation;
    QPointer<StudentListViewController> self(this);
    StudentManager::shareInstance()->fetchMoreStudentTrainingList(
        training_id,
        [self, generation](RequestOperation *, const QList<StudentModel::Ptr> &page) {
            if (!self || self->m_generation != generation || !self->m_collectionView)
                return;
            self->m_loadingMore = false;
            // The old count is taken before appending, as it is the row of the first new item.
            // With 20 shown and 20 arriving, the inserted rows are 20 to 39.
            const int before = int(self->m_models.size());
            self->m_models.append(page);
            QList<IndexPath> added;
            for (int i = 0; i < page.size(); ++i)
                added.append(IndexPath{0, before + i});
            // The models already hold the new students at this point, so numberOfItems agrees with
            // the rows being inserted.
            self->m_collectionView->insertItems(added);
            ScrollViewRefresh::footerEndRefreshing(self->m_collectionView);
            ScrollViewRefresh::setFooterHidden(self->m_collectionView, !StudentManager::shareInstance()->hasMoreData);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (!self || self->m_generation != generation || !self->m_collectionView)
                return;
            // Clearing the flag after a failure lets the user pull up again for the same page.
            self->m_loadingMore = false;
            ScrollViewRefresh::footerEndRefreshing(self->m_collectionView);
        });
}

int StudentListViewController::numberOfItems(CollectionView *, int)
{
    // The section is ignored: the grid is a single section, which is why inserted items use
    // section 0.
    return int(m_models.size());
}

CollectionViewCell *StudentListViewController::cellForItem(CollectionView *collectionView, const IndexPath &indexPath)
{
    CollectionViewCell *cell = collectionView->dequeueReusableCell(kStudentCellIdentifier, indexPath);
    // A row outside the models gets its cell back unfilled instead of reading past the end of the
    // list.
    if (!cell || indexPath.row < 0 || indexPath.row >= m_models.size())
        return cell;
    const StudentModel::Ptr &student = m_models.at(indexPath.row);
    for (View *view : cell->contentView()->subviews()) {
        if (view->tag() == 1) {
            auto *photo = qobject_cast<ImageView *>(view);
            // Replaces the darker border the cell was constructed with. The radius is taken from
            // the photo's current height, so 50 gives 25 and a full circle.
            view->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#E7E8E7")));
            view->setBorderWidth(1);
            view->setCornerRadius(view->frame().height() / 2);
            view->setClipsToBounds(true);
            ImageViewLoading::setImageWithURL(photo, QUrl(student ? student->student_img : QString()),
                                              QStringLiteral("user_default_avatar2"));
        } else if (view->tag() == 2) {
            if (auto *name = qobject_cast<Label *>(view))
                name->setText(student ? student->student_name : QString());
        }
    }
    // A null student gets an empty label and name, so a reused cell does not keep announcing the
    // previous participant.
    cell->setAccessibilityLabel(student ? student->student_name : QString());
    return cell;
}
