#pragma once

#include <functional>
#include <string>

#include "layers/ButtonLayer.hpp"

namespace zorvanta {

struct MenuData {
    std::string mapImage = "menu/7.png";
    std::string nextImage = "menu/1.png";
    std::string photo = "menu/15.png";  ///< empty for a menu without a photo button
};

/// The top bar of a care round. The round sets its hooks, and makes it a touch responder.
class SpaMenu : public Layer {
public:
    static constexpr int tagNext = 100;
    static constexpr int tagMap = 110;
    static constexpr int tagPhoto = 120;

    explicit SpaMenu(const MenuData& data);

    Callback mapCallBack;
    Callback nextCallBack;
    std::function<void(SpaMenu&)> savePictureHandler;

    /// Hidden until the round shows it.
    ButtonLayer& nextButton() const { return child<ButtonLayer>(tagNext); }

private:
    ButtonLayer& addButton(int tag, const std::string& image, Point corner, Seconds interval, Callback click);
};

inline Ptr<SpaMenu> createSpaMenu(const MenuData& data = {}) { return make<SpaMenu>(data); }

}  // namespace zorvanta
