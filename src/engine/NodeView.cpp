/*
 * Turns a node tree into screen quads and answers hit tests against it. visit() builds each node's
 * View from its parent's through viewWithin(), so transform, tint and clip add up from root to
 * leaf, and list() draws each visited node with its View. covers() takes a point down the tree
 * instead, through the inverse of each child's toParent().
 */
#include "engine/Node.hpp"
#include "platform/Texture.hpp"

namespace zorvanta {

Quad View::quad(Rect area, Texture* texture, Rect source) const {
    const Point corner = toScreen(area.origin());
    const Point across = toScreen.xAxis * area.width;
    const Point up = toScreen.yAxis * area.height;
    return {.texture = texture,
            .revision = texture != nullptr ? texture->revision() : 0,
            .corners = {corner, corner + across, corner + across + up, corner + up},
            .source = source,
            .tint = premultiplied(tint),
            .clip = clip};
}

Transform Node::toParent() const {
    const Point turn = rotation_ == 0 ? Point{1, 0} : Point{std::cos(radians(rotation_)), std::sin(radians(rotation_))};
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Positive rotation turns clockwise with y upwards: at 90 degrees the x axis becomes (0, -1).
    Transform transform{Point{turn.x, -turn.y} * scale_.x, Point{turn.y, turn.x} * scale_.y, {}};
    // Keeps the pivot in place under turn and scale. A 100 by 50 node at (200, 100), anchored at
    // its middle and scaled by 2, gets its origin at (100, 50).
    transform.origin = (isPlacedByCorner_ ? position_ + pivot : position_) - transform.turn(pivot);
    return transform;
}

View Node::viewWithin(const View& parentView) const {
    constexpr Rgba dim{185, 175, 185, 255};
    const Rgba own{color_.r, color_.g, color_.b, static_cast<std::uint8_t>(std::lround(opacity_))};
    View view{parentView.toScreen * toParent(), parentView.tint * (isDimmed_ ? own * dim : own), parentView.clip};
    if (clipsChildren()) view.clip = view.clip.intersection(view.toScreen(contentBox()));
    return view;
}

void Node::visit(const View& parentView, const std::function<void(const Node&, const View&)>& visitor) const {
    if (!isVisible_) return;
    const View view = viewWithin(parentView);
    // Tints multiply down the tree, so a fully transparent node hides its children too.
    if (view.tint.a == 0) return;
    auto child = children_.begin();
    // Relies on children with a negative zOrder_ coming first in the list; they are drawn behind
    // the node.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(view, visitor);
    visitor(*this, view);
    for (; child != children_.end(); ++child) (*child)->visit(view, visitor);
}

void Node::list(const View& parentView, Frame& frame) const {
    visit(parentView, [&](const Node& node, const View& view) { node.draw(view, frame); });
}

bool Node::covers(Point local) const {
    return isOpaqueAt(local) || std::ranges::any_of(children_, [=](const auto& child) {
               return child->isVisible_ && child->covers(child->toParent().inverse()(local));
           });
}

}  // namespace zorvanta
