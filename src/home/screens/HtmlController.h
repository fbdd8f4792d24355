#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class WebView;

// A plain web page, titled "详情" unless the opener says otherwise: the page at `htmlUrl`,
// else the HTML text `htmlStr` (with no base address), else nothing. A busy box shows while
// the page loads; a page that fails says "网络链接异常".
class HtmlController : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HtmlController)

public:
    explicit HtmlController(QObject *parent = nullptr);
    ~HtmlController() override;

    QString htmlUrl() const { return m_htmlUrl; }
    void setHtmlUrl(const QString &url) { m_htmlUrl = url; }
    QString htmlStr() const { return m_htmlStr; }
    void setHtmlStr(const QString &html) { m_htmlStr = html; }

    WebView *webView() const;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QString m_htmlUrl;
    QString m_htmlStr;
    QPointer<WebView> m_webView;
};
