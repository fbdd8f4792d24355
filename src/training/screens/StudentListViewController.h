#pragma once

#include "platform/controllers/ViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/CollectionViewDataSource.h"
#include "platform/ui/table/CollectionViewDelegate.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

#include <memory>

class SectionBackgroundLayout;
class StudentModel;

// Every participant of a class as a grid, twenty at a time after the sign-up time of the last
// one shown: pull down to start over, pull up for more while the last page was full. A next
// page adds its items without touching those shown.
class StudentListViewController : public ViewController,
                                  public CollectionViewDataSource,
                                  public CollectionViewDelegate,
                                  public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudentListViewController)

public:
    explicit StudentListViewController(QObject *parent = nullptr);
    ~StudentListViewController() override;

    static StudentListViewController *loadFromSB() { return new StudentListViewController; }

    QString training_id;

    void loadData();
    void loadMoreData();

    CollectionView *collectionView() const { return m_collectionView; }
    SectionBackgroundLayout *collectionViewLayout() const { return m_collectionViewLayout; }
    Label *vNoResult() const { return m_vNoResult; }
    QList<std::shared_ptr<StudentModel>> models() const { return m_models; }

    int numberOfItems(CollectionView *collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView *collectionView, const IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void setupUI();

    QPointer<CollectionView> m_collectionView;
    SectionBackgroundLayout *m_collectionViewLayout = nullptr;
    QPointer<Label> m_vNoResult;
    QList<std::shared_ptr<StudentModel>> m_models;
    quint64 m_generation = 0;
    bool m_loadingMore = false;
};
