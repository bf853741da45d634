#pragma once

#include "engine/widgets/placement.h"
#include "ui/records/record_component.h"

namespace engine {
class Sprite;
}

namespace game {

/// The sprite and tint of its object's image.
class ImageRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    std::vector<Shared<Sprite>> Sprites;
    std::vector<Color> Colors;

protected:
    void OnReadFromRecord(int index) override;
};

/// The colour, size and alignment of its object's text.
class TextRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    std::vector<engine::Color> Color;
    std::vector<int> Size;
    std::vector<Alignment> Anchor;

protected:
    void OnReadFromRecord(int index) override;
};

/// The colour and width of its object's `UICOutLine`.
class OutLineRecord : public RecordComponent {
public:
    void Describe(Fields& fields) override;
    void Record(int index) override;

    std::vector<Color> OutLineColor;
    std::vector<int> OutLineWidth;

protected:
    void OnReadFromRecord(int index) override;
};

}  // namespace game
