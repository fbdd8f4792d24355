#pragma once

#include "platform/GuardedRef.h"
#include "platform/controllers/ViewController.h"

class Button;
class Label;
class EBDownloadErrorController;

class EBDownloadErrorControllerDelegate
{
public:
    virtual ~EBDownloadErrorControllerDelegate() = default;
    virtual void singleTapInEBDownloadErrorController(EBDownloadErrorController *) {}
    virtual void refreshInEBDownloadErrorController(EBDownloadErrorController *) {}
};

// The page a unit shows when its file cannot be reached: refresh tries again, settings
// tells where the network is set up. When the disk filled up under the download, the page
// says so instead, and settings (the network's) is not offered.
class EBDownloadErrorController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EBDownloadErrorController)

public:
    explicit EBDownloadErrorController(QObject *parent = nullptr);
    ~EBDownloadErrorController() override;

    EBDownloadErrorControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(EBDownloadErrorControllerDelegate *delegate) { m_delegate.reset(delegate); }

    Button *refreshButton() const { return m_refresh; }
    Button *settingButton() const { return m_setting; }
    Label *messageLabel() const { return m_message; }

    // Set before the page shows.
    void setOutOfSpace(bool outOfSpace) { m_outOfSpace = outOfSpace; }
    bool isOutOfSpace() const { return m_outOfSpace; }

    void onRefresh(QObject *sender);
    void onSetting(QObject *sender);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    GuardedRef<EBDownloadErrorControllerDelegate> m_delegate;
    Button *m_refresh = nullptr;
    Button *m_setting = nullptr;
    Label *m_message = nullptr;
    bool m_outOfSpace = false;
};
