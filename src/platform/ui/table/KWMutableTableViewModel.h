#pragma once

#include "platform/ui/table/KWTableViewModel.h"

// A table model that changes: each change answers the index paths it touched, ready for the
// table's insertRows and deleteRows. A section or row that does not exist changes nothing.
class KWMutableTableViewModel : public KWTableViewModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KWMutableTableViewModel)

public:
    explicit KWMutableTableViewModel(KWTableViewModelDelegate *delegate = nullptr, QObject *parent = nullptr);
    ~KWMutableTableViewModel() override;

    // To the last section, made when there is none.
    QList<IndexPath> addObject(const KWCellObjectPtr &object);
    QList<IndexPath> addObjectsFromArray(const QList<KWCellObjectPtr> &objects);
    // To the end of a section.
    QList<IndexPath> addObject(const KWCellObjectPtr &object, int section);
    QList<IndexPath> insertObject(const KWCellObjectPtr &object, const IndexPath &indexPath);
    QList<IndexPath> removeObjectAtIndexPath(const IndexPath &indexPath);

    // The new section's index.
    int addSectionWithTitle(const QString &title);
    int insertSectionWithTitle(const QString &title, int index);
    // Whether the section existed.
    bool removeSectionAtIndex(int index);
    void removeAllSections();
    void setHeaderTitle(int section, const QString &title);
    void setFooterTitle(int section, const QString &title);
};
