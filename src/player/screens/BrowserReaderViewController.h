#pragma once

#include "player/screens/ReaderViewController.h"

class BrowserReaderViewController;

// What the course browser's document unit hears of its embedded reader; every operation is
// optional.
class BrowserReaderViewControllerDelegate : public ReaderViewControllerDelegate
{
public:
    // The learner's touch asks for the bars to be shown (true) or hidden.
    virtual void readerViewControllerShowBar(ReaderViewController *, bool show) { Q_UNUSED(show); }
    virtual void didFailedDownloadInReaderViewController(ReaderViewController *) {}
};

// The PDF reader the course browser shows inside its own screen: the same pages, strips,
// taps and download as the full-screen reader, on black, without bars of its own. Its bars
// exist only as a state (their alphas) that the browser sets and that the learner's touches
// and taps change, telling the delegate. A single tap acts at once, and a tap shows the bars
// again 0.25 s after a touch hid them. It never stores the course's page.
class BrowserReaderViewController : public ReaderViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserReaderViewController)

public:
    static constexpr double kShowBarsDelay = 0.25;

    BrowserReaderViewController(const PdfFileDocument::Ptr &document, int readPageIdx, QObject *parent = nullptr);
    ~BrowserReaderViewController() override;

    BrowserReaderViewControllerDelegate *browserDelegate() const;

    // The browser sets the bars' state: at once, without a word to the delegate.
    void refactMe_SyncBarVisible(bool visible);
    // Opens the page screen once a remote file has downloaded.
    void updateDocumentAtIndex(int page);
    void setupData(const PdfFileDocument::Ptr &document, int readPageIdx)
    {
        ReaderViewController::setupData(document, readPageIdx);
    }

protected:
    QColor pageBackground() const override { return Qt::black; }
    bool barsOnScreen() const override { return false; }
    bool singleTapWaitsForDouble() const override { return false; }
    bool managesNavigationBar() const override { return false; }
    double showBarsDelay() const override { return kShowBarsDelay; }
    void showBars() override;
    void hideBars() override;
    void downloadDidFinish() override;
    void downloadDidFail() override;

private:
    // The state the browser's bars are in: bars made once a download ends take it.
    bool m_barsVisible = true;
};
