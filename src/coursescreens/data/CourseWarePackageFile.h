#pragma once

#include <QUrl>

#include <memory>

class CourseModel;
class CourseWareModel;

// The file of a courseware in its course's unpacked package: `courseware_zip_name` under the
// user's folder of that course id and version. A name with a path separator or "..", or one
// that resolves (through a link) outside that folder, counts as missing.
namespace CourseWarePackageFile {

// The file's address, or an empty address when it is missing.
QUrl fileUrlOf(const std::shared_ptr<CourseModel> &course, const std::shared_ptr<CourseWareModel> &courseWare);

} // namespace CourseWarePackageFile
