#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"

#include <functional>

class CollectionView;
class PageControl;

// The course's advanced challenges as horizontally paged cards with a page indicator: a
// card accepts its challenge once the course is passed, and enters it once passed itself.
class CourseAdvanceController final : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAdvanceController)

public:
    using TaskBlock = std::function<void(const NewTaskModel::Ptr &task)>;
    static constexpr double kPageHeight = 220;

    explicit CourseAdvanceController(QObject *parent = nullptr);
    ~CourseAdvanceController() override;

    CourseModel::Ptr course() const { return m_course; }
    // Takes the course's challenges as the cards.
    void setCourse(const CourseModel::Ptr &course);
    QList<NewTaskModel::Ptr> arrAdvanceTasks() const { return m_arrAdvanceTasks; }
    void setArrAdvanceTasks(const QList<NewTaskModel::Ptr> &tasks);

    void setOnChallengeBlock(TaskBlock block) { m_onChallengeBlock = std::move(block); }
    void setOnEnterBlock(TaskBlock block) { m_onEnterBlock = std::move(block); }

    CollectionView *collectionView() const { return m_collectionView; }
    PageControl *pageControl() const { return m_pageControl; }

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;
    void scrollViewDidEndDecelerating();
    // Accepts the challenge; on success it is under way and the host hears of it.
    void acceptChallenge(const NewTaskModel::Ptr &task);

protected:
    void viewDidLoad() override;

private:
    CourseModel::Ptr m_course;
    QList<NewTaskModel::Ptr> m_arrAdvanceTasks;
    TaskBlock m_onChallengeBlock;
    TaskBlock m_onEnterBlock;
    CollectionView *m_collectionView = nullptr;
    PageControl *m_pageControl = nullptr;
};
