#pragma once

#include <array>
#include <vector>

#include "progression/events/title_btn.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class PropItem_New;

/// Base of a row of the theme and Halloween windows: a number, item cells and one button.
class DiamondEventRow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the table row `id` of that tab.
    virtual void Fill(int tab, int id) = 0;
    /// The button, which is enabled only when its action is allowed.
    virtual void OnClcikCliam() = 0;

protected:
    void ShowTier(int target, int total, bool isClaimed);
    /// Shows how many of `limit` are left, and returns whether any are.
    bool ShowStock(int used, int limit);
    void ShowButton(bool isActive, std::string label);

    int m_id = 0;
    std::vector<Ref<PropItem_New>> items_new;

private:
    Ref<Text> txt_num;
    Ref<Text> txt_btn_info;
    Ref<Image> btn_get;
    // The active look, then the inactive one
    std::vector<Shared<Sprite>> img_btnBG;
    std::vector<Color> col_btninfo;
};

/// Base of the theme and Halloween windows: three tabs, each a list of copies of its own row template.
class DiamondEventWindow : public WindowShell {
public:
    using TitleBtn = game::TitleBtn;

    void Describe(Fields& fields) override;

    void ShowUpdateTitleBtn(int tab);
    void SetPlane(int tab);
    /// Rebuilds the rows of the tab that is shown.
    void ChangeState();
    /// Builds them if there are none.
    void CreationItem();

    int currShowPlaneIndex = 0;

protected:
    explicit DiamondEventWindow(AnimStep enter) : WindowShell(std::move(enter), AnimStep::Default()) {}

    void Awake() override;
    virtual int RowCount(int tab) const = 0;

private:
    static constexpr int kTabCount = 3;

    Ref<SceneObject> _titleTrf;
    std::vector<TitleBtn> titleBtns;
    // By tab
    std::array<Ref<SceneObject>, kTabCount> Planes;
    std::array<Ref<DiamondEventRow>, kTabCount> itemsPlanes;
    std::array<std::vector<Ref<DiamondEventRow>>, kTabCount> m_listItems;
};

}  // namespace game
