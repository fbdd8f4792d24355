#pragma once

#include "core/net/BaseRequestInfo.h"

#include <QList>

#include <functional>
#include <memory>

class CourseCategoryModel;

// The open-course types of the category list. It keeps nothing; each list screen makes its own.
class CourseCategoryManager final
{
public:
    using CategoriesSuccess = std::function<void(const QList<std::shared_ptr<CourseCategoryModel>> &)>;

    // The success callback may run twice: the stored list, then the service's when it differs.
    RequestOperation *fetchCourseCategoryListOnSuccess(CategoriesSuccess onSucc, BaseRequestInfo::ErrorBlock onError);
};
