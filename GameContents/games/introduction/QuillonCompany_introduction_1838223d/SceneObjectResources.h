#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/LetterType.h"

#include "engine/assets/Prefab.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::QuillonCompany_introduction_1838223d {

class LetterBig;
class LetterSmall;
class LetterForWord;
class ObjectForLetter;

using Blueprint = std::shared_ptr<engine::Prefab>;

// The blueprints of the letters, the objects and the word letters, found by the letter they
// stand for.
class SceneObjectResources {
public:
    std::vector<Blueprint> _bigLetterList, _smallLetterList, _bigLetterForWordList, _smallLetterForWordList,
        _objectForLetterList;

    template <class V>
    void Fields(V& v)
    {
        v("_bigLetterList", _bigLetterList)("_smallLetterList", _smallLetterList)(
            "_bigLetterForWordList", _bigLetterForWordList)("_smallLetterForWordList", _smallLetterForWordList)(
            "_objectForLetterList", _objectForLetterList);
    }

    // The first blueprint of its list standing for `type`; none (logged) when no entry does.
    Blueprint GetBigLetter(LetterType type) const;
    Blueprint GetSmallLetter(LetterType type) const;
    Blueprint GetObjectForLetter(LetterType type) const;
    Blueprint GetBigLetterForWord(LetterType type) const;
    Blueprint GetSmallLetterForWord(LetterType type) const;

    // New instances under `parent`, keeping their own local placement; null when none is found.
    LetterBig* GetBigLetterInstance(LetterType type, engine::Transform* parent) const;
    LetterSmall* GetSmallLetterInstance(LetterType type, engine::Transform* parent) const;
    ObjectForLetter* GetObjectForLetterInstance(LetterType type, engine::Transform* parent) const;
    LetterForWord* GetBigLetterForWordInstance(LetterType type, engine::Transform* parent) const;
    LetterForWord* GetSmallLetterForWordInstance(LetterType type, engine::Transform* parent) const;
};

} // namespace GameContents::QuillonCompany_introduction_1838223d
