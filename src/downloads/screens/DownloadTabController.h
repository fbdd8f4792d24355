#pragma once

#include "downloads/screens/DownloadEditControllerDelegate.h"
#include "toolkit/container/KvTabBarController.h"

class BarButtonItem;
class DownloadListPage;

// The tabbed download manager, "下载管理": "已下载" and "下载中" under a top tab bar, with a
// "删除" button that opens the shown tab's edit screen. Only the shown page refreshes.
class DownloadTabController final : public KvTabBarController, public DownloadEditControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadTabController)

public:
    explicit DownloadTabController(QObject *parent = nullptr);
    ~DownloadTabController() override;

    // Sent by both pages at every refresh: the button is shown while the list has rows.
    void setDeleteHidden(bool hidden);
    bool deleteHidden() const { return m_deleteHidden; }
    BarButtonItem *btnDelete() const { return m_btnDelete; }
    // Opens the edit screen of the selected tab.
    void deleteDownloads();

    void downloadEditControllerDeleteDownloads(DownloadEditController *controller,
                                               const QList<DownloadEditModel::Ptr> &downloads) override;
    void closeDownloadEditController(DownloadEditController *controller) override;

    DownloadListPage *page(qint64 index) const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void didSelectAtIndex(qint64 index) override;

private:
    BarButtonItem *m_btnDelete = nullptr;
    bool m_deleteHidden = false;
};
