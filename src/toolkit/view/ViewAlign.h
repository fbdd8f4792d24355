#pragma once

class View;

// Placing a view against its superview's edges, margins in single precision. Without a
// superview its size counts as 0.
namespace ViewAlign {

void alignSuperLeft(View *view, float margin);
void alignSuperTop(View *view, float margin);
// Right edge at the superview's frame width less the margin.
void alignSuperRight(View *view, float margin);
// Bottom edge at the superview's frame height less the margin.
void alignSuperBottom(View *view, float margin);
// Centre at half the superview's bounds width.
void alignSuperCenterX(View *view);

} // namespace ViewAlign
