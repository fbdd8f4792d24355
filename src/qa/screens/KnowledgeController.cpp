/*
 * Builds a screen holding a single table inset on a grey ground. loadView creates the table and
 * viewDidLoad then rounds it and connects the data source, which reports no sections.
 */
#include "qa/screens/KnowledgeController.h"

#include "platform/controllers/ControllerView.h"
#include "platform/ui/Device.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

KnowledgeController::KnowledgeController(QObject *parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("知识库"));
}

KnowledgeController::~KnowledgeController() = default;

KnowledgeController *KnowledgeController::loadFromSB()
{
    return new KnowledgeController;
}

// Builds the root view by hand and installs it last, once the table is in place. The table has to
// be created here, because viewDidLoad uses it without a check.
void KnowledgeController::loadView()
{
    auto *root = new ControllerView(Device::screenBounds());
    root->setBackgroundColor(AppColor::colorWithHexString(QStringLiteral("#f0f0f0")));
    // Insets the table 10 points on each side: a root of 375 by 667 gives a table of 355 by 647.
    m_contentTableView = new TableView(root->bounds().adjusted(10, 10, -10, -10));
    m_contentTableView->setAutoresizingMask(View::FlexibleWidth | View::FlexibleHeight);
    m_contentTableView->setAccessibilityLabel(QStringLiteral("知识库"));
    root->addSubview(m_contentTableView);
    setView(root);
}

void KnowledgeController::viewDidLoad()
{
    ViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    m_contentTableView->setCornerRadius(3);
    m_contentTableView->setClipsToBounds(true);
    m_contentTableView->setDataSource(this);
}

TableViewCell *KnowledgeController::cellForRow(TableView *, const IndexPath &)
{
    // No row is ever asked for: the list has no sections.
    return nullptr;
}

TableView *KnowledgeController::contentTableView() const
{
    return m_contentTableView;
}
