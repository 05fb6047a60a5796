#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/utils/URLUtil.h"

using boltreef::platform::utils::URLUtil;

TEST(URLUtilTest, ServerName) {
    struct Case {
        const char* url;
        const char* withPort;
        const char* name;
    };
    for (const Case& c : {
             Case{"app:/Main.swf", "", "localhost"},
             Case{"file:///home/player/game/index.html", "", "localhost"},
             Case{"http://games.example.com/play/index.html", "games.example.com", "games.example.com"},
             Case{"https://games.example.com:8443/play", "games.example.com:8443", "games.example.com"},
             Case{"http://example.com", "example.com", "example.com"},
             Case{"http://example.com?level=3", "example.com", "example.com"},
             Case{"http://[2001:db8::1]:8080/index.html", "[2001:db8::1]:8080", "[2001:db8::1]"},
             Case{"http://[::1]/", "[::1]", "[::1]"},
             Case{"http://user:secret@example.com:81/", "user:secret@example.com:81", "example.com"},
             Case{"example.com/index.html", "", ""},
             Case{"https://evil.com\\@good.com", "evil.com", "evil.com"},
             Case{"https://@", "@", ""},
         }) {
        EXPECT_EQ(URLUtil::getServerNameWithPort(c.url), c.withPort) << c.url;
        EXPECT_EQ(URLUtil::getServerName(c.url), c.name) << c.url;
    }
}

TEST(URLUtilTest, DomainSuffixMatchIsCaseInsensitiveOnWholeLabels) {
    struct Case {
        const char* url;
        const char* suffix;
        bool matches;
    };
    for (const Case& c : {
             Case{"app:/Main.swf", "localhost", true},
             Case{"http://GAMES.Example.COM/x", "example.com", true},
             Case{"http://example.com:8080/x", "EXAMPLE.com", true},
             Case{"http://notexample.com/x", "example.com", false},
             Case{"http://example.com/x", ".example.com", false},
             Case{"http://a.example.com/x", ".example.com", true},
             Case{"http://example.com.evil.net/x", "example.com", false},
             Case{"http://example.com/x", "", false},
             Case{"https://evil.com\\@good.com/", "good.com", false},
         }) {
        EXPECT_EQ(URLUtil::domainSuffixMatch(c.url, c.suffix), c.matches) << c.url << " / " << c.suffix;
    }
}

TEST(URLUtilTest, ParametersSplitOnTheFirstEqualsSign) {
    using Params = std::map<std::string, std::string>;
    EXPECT_EQ(URLUtil::getParameters("http://example.com/game.html?a=1&b=2=3&c"), (Params{{"a", "1"}, {"b", "2=3"}}));
    EXPECT_EQ(URLUtil::getParameters("http://example.com/?vessik_level=5&x=%20#top"),
              (Params{{"vessik_level", "5"}, {"x", "%20"}}));  // no decoding; the fragment is not a value
    EXPECT_EQ(URLUtil::getParameters("http://example.com/?k=1&&k=2&=empty"), (Params{{"k", "2"}, {"", "empty"}}));
    EXPECT_TRUE(URLUtil::getParameters("http://example.com/").empty());
    EXPECT_TRUE(URLUtil::getParameters("http://example.com/?").empty());
}

TEST(URLUtilTest, QueryPairsKeepRepeatsAndBareKeysInOrder) {
    std::string seen;
    for (const auto& pair : URLUtil::getQueryPairs("http://example.com/?k=1&&c&k=2=3&=&d#x=9")) {
        seen += "[" + pair.key + (pair.value ? "=" + *pair.value : "") + "]";
    }
    EXPECT_EQ(seen, "[k=1][c][k=2=3][=][d]");
}
