#pragma once

namespace engine {

// Something with a size to offer to the layout: minimum, preferred and flexible width and
// height (a negative value offers nothing for that property). Layout input is computed
// bottom-up, horizontally first, before it is read.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among several elements on one object, the highest priority that offers a value wins.
    virtual int LayoutPriority() const = 0;
};

// Something that sets rectangles: layout groups (their children) and fitters (themselves).
// Called top-down, horizontally first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that drives its children.
class ILayoutGroup : public ILayoutController {};
// A controller that drives its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine
