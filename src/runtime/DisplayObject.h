// Base of everything in the display tree: transform, visibility, masks, colour
// transform, coordinate conversion, bounds and hit tests. Held by shared_ptr.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ColorTransform.h"
#include "runtime/DisplayVersion.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
struct RenderContext;
struct RasterCache;

// Frees a raster cache (defined with the renderer, which owns its layout).
struct RasterCacheDeleter {
    void operator()(RasterCache* cache) const;
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // A new object is named "instance<N>", as the editor names unnamed children.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Setting a property to the value it has is not a change (the renderer
    // skips frames in which nothing changed).
    double x() const { return x_; }
    void setX(double v) { assign(x_, v); }
    double y() const { return y_; }
    void setY(double v) { assign(y_, v); }
    double scaleX() const { return scaleX_; }
    void setScaleX(double v) { assign(scaleX_, v); }
    double scaleY() const { return scaleY_; }
    void setScaleY(double v) { assign(scaleY_, v); }
    // Degrees, clockwise, normalised to (-180, 180].
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    // Clamped to [0, 1].
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { assign(visible_, v); }

    // Size of the bounds in the parent's space. Setting one rescales against
    // the unscaled bounds (keeping the sign of the scale); an object with no
    // content of that extent is left as it is.
    virtual double width() const;
    virtual void setWidth(double w);
    virtual double height() const;
    virtual void setHeight(double h);

    // Whether the object itself takes pointer input (objects that are not
    // interactive, such as shapes and bitmaps, hand hits to their parent).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    virtual bool isInteractive() const { return false; }

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or nullptr.
    Stage* stage() const;
    // The topmost ancestor (the stage when on it).
    const DisplayObject* root() const;

    // Another display object whose drawn content clips this one; the mask
    // itself is not drawn and takes no input. Passing nullptr removes it.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // A window onto the object's own space: only that rectangle is drawn and
    // takes input, shown at the object's origin.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r) { assign(scrollRect_, r); }
    // Applied on top of alpha to everything the object and its children draw.
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { assign(colorTransform_, ct); }

    // A hint that the subtree changes rarely. It does not change what is
    // drawn; the renderer keeps rasters of unchanged content on its own.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // Transform from this object's space into its parent's.
    Matrix matrix() const;
    // Transform from this object's space into the root's (the stage's).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of the object and its children in targetSpace (nullptr: own space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;

    // Stage point test: against the bounds, or with shapeFlag against the
    // drawn content (honouring masks and scroll rectangles).
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // Hit test by drawn content of this subtree, in the parent's space.
    // Ignores mouse flags; honours visibility, masks and scroll rectangles.
    bool hitsContent(Point inParent) const;

    // Whether the object is currently serving as another object's mask.
    bool isMask() const { return maskOwner_ != nullptr; }

    // This object as a container, or nullptr (cheaper than a dynamic_cast
    // on the paths that visit every object each frame).
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

    // Calls `each` for every live object listening for `type`, in the order
    // in which the objects first added such a listener; each object is kept
    // alive while it is visited. Used for frame and activation broadcasts.
    static void forEachListener(const std::string& type, const std::function<void(DisplayObject&)>& each);

protected:
    friend class Renderer;
    friend class DisplayObjectContainer;
    friend class Stage;

    // Bounds of what this object itself draws (children excluded), in its own space.
    virtual Rectangle contentBounds() const { return {}; }
    // Whether this object's own drawing covers a point of its own space.
    virtual bool hitsOwnContent(Point /*local*/) const { return false; }
    // Draws this object's own content; the context's matrix is already this object's.
    virtual void draw(RenderContext& /*ctx*/) const {}
    // Names what draw() produces for a given transform and colour transform:
    // a new number after every change of the content. The renderer keeps a
    // raster of content with a number and reuses it while the number, the
    // transform (up to whole-pixel moves) and the colour transform stay the
    // same; 0 means the content is drawn afresh every frame.
    virtual std::uint64_t drawVersion() const { return 0; }
    // Bounds of the subtree under `toTarget`, the transform into the target space.
    virtual Rectangle boundsUnder(const Matrix& toTarget) const;
    // Content hit test in this object's own space, before masks and scroll rect.
    virtual bool hitsSubtree(Point local) const { return hitsOwnContent(local); }
    // Whether a point of this object's own space passes its mask and scroll rect.
    bool passesClip(Point local) const;

    // Sets a property that is drawn, counting a change only when the value differs.
    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        markDisplayChanged();
    }

    std::shared_ptr<const void> pinForDispatch() const override;
    // Set by the stage only: the root that stage() looks for.
    bool isStage_ = false;
    EventDispatcher* eventParent() const override;
    void listenersChanged(const std::string& type, bool hasListeners) override;

private:
    struct BroadcastSlot;
    static std::vector<std::shared_ptr<BroadcastSlot>>& broadcastList(int index);

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    std::optional<Rectangle> scrollRect_;
    ColorTransform colorTransform_;
    std::shared_ptr<BroadcastSlot> broadcastSlots_[3];
    // The renderer's raster of this object's own content (see drawVersion).
    mutable std::unique_ptr<RasterCache, RasterCacheDeleter> raster_;
};

}  // namespace rt
