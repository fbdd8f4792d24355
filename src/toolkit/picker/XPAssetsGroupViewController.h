#pragma once

#include "platform/ui/table/TableViewController.h"
#include "toolkit/picker/XPAssetsGroup.h"

#include <QList>

class XPAssetsLibrary;
class XPAssetsPickerController;

// The picker's first screen: the albums that hold at least one asset under the picker's
// filter, the saved photos first. A tap opens an album's grid with a fresh choice.
class XPAssetsGroupViewController : public TableViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPAssetsGroupViewController)

public:
    explicit XPAssetsGroupViewController(QObject *parent = nullptr);
    ~XPAssetsGroupViewController() override;

    XPAssetsLibrary *assetsLibrary() const;
    QList<XPAssetsGroupPtr> groups() const { return m_groups; }
    // Whether the notice of refused access, or of an empty library, is shown.
    bool showsAccessNotice() const { return m_notice == Notice::Access; }
    bool showsNoPhotosNotice() const { return m_notice == Notice::NoPhotos; }
    // Whether the library is still being listed.
    bool isEnumerating() const { return m_enumerating > 0; }

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    enum class Notice { None, Access, NoPhotos };

    XPAssetsPickerController *picker() const;
    void enumerate(unsigned types);
    void showAccessNotice();
    void showNoPhotosNotice();
    // The notice is read out once it is on the window: it is all the screen has to say.
    void tellNotice();

    QList<XPAssetsGroupPtr> m_groups;
    Notice m_notice = Notice::None;
    int m_enumerating = 0;
};
