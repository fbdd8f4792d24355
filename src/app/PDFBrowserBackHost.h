#pragma once

#include "player/screens/PDFBrowserController.h"

#include <QObject>

class QUrl;

// The host a pushed page-curl browser needs before its back button does anything: it pops the
// browser off its navigation stack. Owned by the browser it hosts.
class PDFBrowserBackHost final : public QObject, public PDFBrowserControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PDFBrowserBackHost)

public:
    // A browser of `url` that its back button leaves.
    static PDFBrowserController *browserWithUrl(const QUrl &url);

    bool answersCancel() const override { return true; }
    void PDFBrowserControllerCancel(PDFBrowserController *browser) override;

private:
    explicit PDFBrowserBackHost(QObject *parent);
};
