#pragma once

#include "toolkit/html5/HtmlBaseController.h"

// The page host on the bundle's sample page, which calls every handler of the host: how a
// feature's page host is made, and a page to try the bridge on.
class H5SampleController final : public HtmlBaseController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(H5SampleController)

public:
    explicit H5SampleController(QObject *parent = nullptr);
    ~H5SampleController() override;

    std::optional<QVariantMap> h5Param() override;
};
