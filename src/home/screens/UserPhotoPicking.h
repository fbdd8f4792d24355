#pragma once

#include "platform/controllers/ImagePicker.h"

#include <functional>

class Image;
class View;
class ViewController;

// How the personal pages take a new photo: the "选择方式" sheet (camera or album), then the
// image picker with editing allowed. The callers check that the source is there first, as
// each tells a missing one its own way.
namespace UserPhotoPicking {

// The sheet over `origin`: "拍照" asks for the camera, "从手机相册选择" for the library;
// "取消" asks for nothing.
void chooseSource(View *origin, QObject *context, std::function<void(ImagePicker::SourceType)> chosen);
// Presents the picker from `host`. A picked picture (the edited one when there is one)
// reaches `picked` once the picker has gone; cancelling only dismisses it. Nothing reaches
// a host that is gone.
void present(ViewController *host, ImagePicker::SourceType source, std::function<void(const Image &)> picked);

} // namespace UserPhotoPicking
