/*
 * Points the page host at the bundle's sample page and supplies its start parameters; loading and
 * handlers come from the base class.
 */
#include "toolkit/html5/H5SampleController.h"

H5SampleController::H5SampleController(QObject *parent)
    : HtmlBaseController(parent)
{
    setTitle(QStringLiteral("桥接示例页"));
    // Must be set before the view first appears, which is when the base loads the page.
    setHtmlPath(modulePagePath(QStringLiteral("sample")));
}

H5SampleController::~H5SampleController() = default;

std::optional<QVariantMap> H5SampleController::h5Param()
{
    return QVariantMap{{QStringLiteral("module"), QStringLiteral("sample")},
                       {QStringLiteral("source"), QStringLiteral("native")}};
}
