/*
 * The host's cards and their labels. A card inherits its closing from HostCard and adds only its
 * contents: the purchase sheet is told its product by name after it is shown, and the video card
 * is driven by Tick, which the host's screen calls while the engine stands still. Describe binds
 * the fields and callable methods to their names.
 */
#include <algorithm>
#include <cmath>

#include "desktop/host/host_screen.h"
#include "engine/platform/device.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {

/// Words a label in the device's language. The host knows nothing of the game's texts.
class HostText : public Component {
public:
    void Describe(Fields& fields) override {
        fields("english", english);
        fields("simplified", simplified);
        fields("traditional", traditional);
    }

private:
    // The wording is chosen once, on waking; a later change of language does not reach a label
    // already shown.
    void Awake() override { GetComponent<Text>()->SetText(Wording()); }

    const std::string& Wording() const {
        const SystemLanguage language = Device::Language();
        if (language == SystemLanguage::ChineseTraditional) return traditional;
        // Chinese without a stated script counts as simplified, and every language but Chinese
        // gets English.
        return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ? simplified
                                                                                                    : english;
    }

    std::string english;
    std::string simplified;
    std::string traditional;
};

/// Asks whether to place a sandbox order.
class PurchaseSheet : public HostCard {
public:
    void Describe(Fields& fields) override {
        // The base's part binds Accept and Decline; without it the sheet could not be answered by
        // name.
        HostCard::Describe(fields);
        fields("product", product);
        // SandboxBilling::Pay calls this by name, since it knows the sheet only as a HostCard.
        fields.Method("ShowProduct", this, &PurchaseSheet::ShowProduct);
    }

private:
    void ShowProduct(std::string id) { product->SetText(std::move(id)); }

    Ref<Text> product;
};

/// Counts down in place of a video, and then offers the reward.
class VideoCard : public HostCard {
public:
    void Describe(Fields& fields) override {
        HostCard::Describe(fields);
        fields("length", length);
        fields("countdown", countdown);
        fields("progress", progress);
        fields("whilePlaying", whilePlaying);
        fields("afterwards", afterwards);
    }

    void Tick(float seconds) override {
        // Summed frame times may fall a hair short of the length. With a length of 5 and 4.9995
        // played, 0.0005 would still round up to a shown 1; the slack makes it 0 and ends the
        // video.
        constexpr float kRoundingSlack = 1e-3f;
        played += seconds;
        const float left = std::max(0.f, length - played - kRoundingSlack);
        // Rounded up, so a video of 5 seconds starts at 5 and shows 0 only when it is over.
        countdown->SetText(ToText(std::ceil(left)));
        progress->SetFillAmount(played / length);
        // The two groups are never on together: `left` is clamped at 0, so exactly one of the
        // conditions holds.
        for (const Ref<SceneObject>& object : whilePlaying) object->SetActive(left > 0);
        for (const Ref<SceneObject>& object : afterwards) object->SetActive(left == 0);
    }

private:
    // Sets the countdown, bar and both groups before the first frame, without using up time.
    void Awake() override { Tick(0); }

    float length = 5;  ///< In seconds.
    Ref<Text> countdown;
    Ref<Image> progress;
    std::vector<Ref<SceneObject>> whilePlaying;
    std::vector<Ref<SceneObject>> afterwards;
    float played = 0;
};

REGISTER_COMPONENT(HostText);
REGISTER_COMPONENT(PurchaseSheet);
REGISTER_COMPONENT(VideoCard);

}  // namespace game
