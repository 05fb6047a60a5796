/*
 * Checks the field tables that stand in for reflection and the registry that creates objects by
 * class name. Each sample type has a classInfo specialization listing its fields, and ReflectUtil
 * reads names, copies fields and clones objects through that table. ClassRegistry is separate: a
 * class is added under a name with its constructor argument types, and createInstance checks the
 * supplied arguments against them.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "common/reflection/ClassRegistry.h"
#include "common/reflection/ReflectUtil.h"

using namespace boltreef::common::reflection;
using boltreef::common::errors::ArgumentError;
using boltreef::common::errors::ItemAlreadyExistsError;
using boltreef::common::errors::ItemNotFoundError;

namespace sample {
// The tests initialize this struct by position, so the order of the fields matters.
struct Score {
    int levelNum = 0;
    int score = 0;
    std::string owner;
    bool best = false;
};
struct Summary {
    double score = 0;  // same name, other type: not copied
    int levelNum = 0;
    std::string owner;
};
}  // namespace sample

// An explicit specialization has to be declared before the first use that would instantiate the
// template, so it comes ahead of the tests.
template <>
const ClassInfo<sample::Score>& boltreef::common::reflection::classInfo<sample::Score>() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The name and member pointers given here are what the reflection calls report.
    static const auto info = ClassInfo<sample::Score>("sample::Score")
                                 .field("levelNum", &sample::Score::levelNum)
                                 .field("score", &sample::Score::score)
                                 .field("owner", &sample::Score::owner)
                                 .field("best", &sample::Score::best);
    return info;
}
template <>
const ClassInfo<sample::Summary>& boltreef::common::reflection::classInfo<sample::Summary>() {
    // The fields are reported in the order they are added here, which the getFields check relies
    // on.
    static const auto info = ClassInfo<sample::Summary>("sample::Summary")
                                 .field("score", &sample::Summary::score)
                                 .field("levelNum", &sample::Summary::levelNum)
                                 .field("owner", &sample::Summary::owner);
    return info;
}

TEST(ReflectUtilTest, NamesAndFieldsComeFromTheTable) {
    // The short name drops the namespace; the full name keeps it, with a dot in place of "::".
    EXPECT_EQ(ReflectUtil::getClassName<sample::Score>(), "Score");
    EXPECT_EQ(ReflectUtil::getFullName(sample::Score{}), "sample.Score");
    EXPECT_EQ(ReflectUtil::getFields<sample::Summary>(), (std::vector<std::string>{"score", "levelNum", "owner"}));
    EXPECT_EQ(classInfo<sample::Score>().findField("best")->type(), FieldType::BOOLEAN);
    // Looking up an unknown field returns null and does not throw, so callers have to test the
    // result before using it.
    EXPECT_EQ(classInfo<sample::Score>().findField("missing"), nullptr);
}

TEST(ReflectUtilTest, CopyTakesFieldsOfTheSameNameAndTypeOnly) {
    sample::Score source{7, 30, "reef", true};
    sample::Summary summary{1.5, 0, ""};
    // levelNum and owner match in name and type and are copied. score is an int in the source and
    // a double in the target, so 1.5 stays, and best has no counterpart.
    ReflectUtil::copyFieldsAndProperties(source, summary);
    EXPECT_EQ(summary.levelNum, 7);
    EXPECT_EQ(summary.owner, "reef");
    EXPECT_EQ(summary.score, 1.5);

    sample::Score clone = ReflectUtil::cloneObject(source);
    EXPECT_EQ(clone.levelNum, 7);
    EXPECT_EQ(clone.score, 30);
    EXPECT_TRUE(clone.best);
}

namespace {
// The virtual destructor lets derived objects be destroyed through a pointer to Action.
struct Action {
    virtual ~Action() = default;
    virtual std::string describe() const = 0;
};
struct Tap : Action {
    std::string describe() const override { return "tap"; }
};
struct Aim : Action {
    // In x(x) the outer name is the field and the inner one is the parameter.
    Aim(std::string p, int x) : path(std::move(p)), x(x) {}
    std::string path;
    int x;
    std::string describe() const override { return path + "@" + std::to_string(x); }
};
}  // namespace

TEST(ClassRegistryTest, MakesRegisteredClassesByNameWithTheirArguments) {
    ClassRegistry<Action> registry;
    registry.add<Tap>("actions::Tap");
    // The types after the class are its constructor arguments, in order; createInstance must be
    // given the same number and types.
    registry.add<Aim, std::string, int>("actions::Aim");
    EXPECT_EQ(registry.createInstance("actions::Tap")->describe(), "tap");
    // The text is wrapped in std::string because a bare literal would be a character pointer, not
    // the registered type.
    EXPECT_EQ(registry.createInstance("actions::Aim", {std::string("McCannon30"), 612})->describe(), "McCannon30@612");

    EXPECT_THROW(registry.createInstance("actions::Missing"), ItemNotFoundError);
    EXPECT_THROW(registry.add<Tap>("actions::Tap"), ItemAlreadyExistsError);
    // The count is right, but the first argument is an int where a std::string was registered, so
    // a wrong type is an error just like a wrong count.
    EXPECT_THROW(registry.createInstance("actions::Aim", {1, 2}), ArgumentError);
    EXPECT_THROW(registry.createInstance("actions::Tap", {1}), ArgumentError);
    try {
        // Many more arguments than the class takes still end in the ordinary count error.
        registry.createInstance("actions::Tap", {1, 2, 3, 4, 5, 6});
        ADD_FAILURE();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Incorrect number of arguments");
    }
}
