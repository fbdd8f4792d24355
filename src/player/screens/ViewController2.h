#pragma once

#include "platform/controllers/ViewController.h"

#include <QPointer>

class Button;
class ElearningBrowserController;

// A demonstration screen of the storyboard "Main": a course browser without a course, and a
// button that hands it a new video processor.
class ViewController2 : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewController2)

public:
    explicit ViewController2(QObject *parent = nullptr);
    ~ViewController2() override;

    static ViewController2 *loadSB();

    ElearningBrowserController *browser() const { return m_browser; }
    Button *processButton() const { return m_processButton; }

protected:
    void viewDidLoad() override;

private:
    QPointer<ElearningBrowserController> m_browser;
    Button *m_processButton = nullptr;
};
