/*
 * Tests two steps of finding game libraries. libraryFoldersFromList splits each line containing
 * the quoted word path at double quotes, drops empty pieces and takes the fourth piece as a
 * folder, with no trimming or unescaping. candidateLibraries visits the roots in order and places
 * each root followed by the folders its own list names. It skips any folder whose identity, as
 * returned by the caller's resolver, has already been placed.
 */
#include "game/LibraryList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Folders = std::vector<std::string>;

// Each generated line has two leading tabs, so the path word is the second non-empty piece and the
// folder the fourth, and the list parses back into exactly `folders`.
std::string listNaming(const Folders& folders) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (const std::string& folder : folders) {
        text += "\t\t\"path\"\t\t\"" + folder + "\"\n";
    }
    return text + "}\n";
}

} // namespace

TEST(LibraryList, TakesTheFourthQuotedPieceOfEachPathLine) {
    const struct {
        const char* name;
        std::string text;
        Folders folders;
    } cases[] = {
        {"usual file",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/mnt/"
         "games\"\n\t\t\"label\"\t\t\"\"\n"
         "\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/media/other disk/Steam\"\n\t}\n}\n",
         {"/mnt/games", "/media/other disk/Steam"}},
        {"no path line", "\"libraryfolders\"\n{\n}\n", {}},
        {"empty", "", {}},
        {"quoted path at the very start gives three pieces", "\"path\"\t\t\"/x\"\n", {}},
        {"key and value touching give three pieces", "\t\t\"path\"\"/x\"\n", {}},
        {"backslashes kept", "\t\"path\"\t\"D:\\\\Games\\\\Steam\"\n", {"D:\\\\Games\\\\Steam"}},
        {"escaped quote cuts the folder", "\t\"path\"\t\"/a\\\"b\"\n", {"/a\\"}},
        {"nothing trimmed", "\t\"path\"\t\" /spaced \"\n", {" /spaced "}},
        {"path key is case-sensitive", "\t\"Path\"\t\"/x\"\n", {}},
        {"word path anywhere in the line", "\t\"x\" \"y\" \"path\"\n", {"y"}},
        {"CR LF lines run together into one line",
         "\t\"path\"\t\"/first\"\r\n\t\"path\"\t\"/second\"\r\n",
         {"/first"}},
        {"a quote with a combining mark is no quote",
         "\t\"path\"\t\"/a\"\xCC\x81"
         "b\"\n",
         {"/a\"\xCC\x81"
          "b"}},
        {"repeated folders stay", "\t\"path\"\t\"/a\"\n\t\"path\"\t\"/a\"\n", {"/a", "/a"}},
        {"nul bytes are characters",
         std::string("\t\"path\"\t\"/a\0b\"\n", 16),
         {std::string("/a\0b", 4)}},
    };
    // A line ends only at a line feed not preceded by a carriage return, so a CR LF file reads as
    // one line and yields only its first path.
    for (const auto& c : cases) {
        EXPECT_EQ(libraryFoldersFromList(c.text), c.folders) << c.name;
    }
}

TEST(LibraryList, EachRootIsFollowedByItsOwnLibrariesAndEachFolderIsTriedOnce) {
    const Folders roots = {"/native", "/dot-steam", "/flatpak", "/snap"};
    const struct {
        const char* name;
        std::map<std::string, Folders> lists;
        std::map<std::string, std::string> links; // folder -> what it resolves to
        Folders candidates;
    } cases[] = {
        {"no lists", {}, {}, {"/native", "/dot-steam", "/flatpak", "/snap"}},
        {"each root's own libraries after it",
         {{"/native", {"/disk1"}}, {"/flatpak", {"/disk2", "/disk3"}}},
         {},
         {"/native", "/disk1", "/dot-steam", "/flatpak", "/disk2", "/disk3", "/snap"}},
        {"a root listing itself is tried once",
         {{"/native", {"/native", "/disk1", "/disk1"}}},
         {},
         {"/native", "/disk1", "/dot-steam", "/flatpak", "/snap"}},
        {"a root that links to another root is tried once, its list adds nothing new",
         {{"/native", {"/disk1"}}, {"/dot-steam", {"/disk1"}}},
         {{"/dot-steam", "/native"}},
         {"/native", "/disk1", "/flatpak", "/snap"}},
        {"a library reached through a link is tried at its first place",
         {{"/native", {"/games"}}, {"/snap", {"/mnt/games"}}},
         {{"/games", "/mnt/games"}},
         {"/native", "/games", "/dot-steam", "/flatpak", "/snap"}},
        {"a library that is a later root keeps its first place and the root's list is still read",
         {{"/native", {"/flatpak"}}, {"/flatpak", {"/disk2"}}},
         {},
         {"/native", "/flatpak", "/dot-steam", "/disk2", "/snap"}},
    };
    for (const auto& c : cases) {
        // A root missing from lists gets nullopt, which the "no lists" case shows adds nothing but
        // the root itself.
        const auto listOf = [&](const std::string& root) -> std::optional<std::string> {
            const auto list = c.lists.find(root);
            if (list == c.lists.end()) {
                return std::nullopt;
            }
            return listNaming(list->second);
        };
        // Folders without a link entry resolve to themselves; the resolved identity, not the
        // spelled path, decides whether a folder is a duplicate.
        const auto identityOf = [&](const std::string& folder) {
            const auto link = c.links.find(folder);
            return link == c.links.end() ? folder : link->second;
        };
        // For example, when /native lists /flatpak, /flatpak is placed right after /native and
        // skipped at its own turn as a root, yet its list is still read there and adds /disk2
        // after /dot-steam.
        EXPECT_EQ(candidateLibraries(roots, listOf, identityOf), c.candidates) << c.name;
    }
}
