// The parser of the resource script: MENU, ACCELERATORS and DIALOG statements.
#include "platform/resources/ResourceScript.h"

#include <cctype>
#include <optional>

namespace platform {

namespace {

// A recursive-descent parser over the whole token list: at_ indexes the next unread token, and
// each rule looks at current() before moving on, throwing ResourceScriptError at the first token
// that does not fit.
class Parser {
public:
    explicit Parser(std::string_view source) : tokens_(tokenizeResourceScript(source)) {}

    // Statements are read until the End token; script_ is moved out, so each Parser runs once.
    ResourceScript run() {
        while (current().kind != TokenKind::End) {
            statement();
        }
        return std::move(script_);
    }

private:
    const ScriptToken& current() const { return tokens_[at_]; }

    // The line reported is that of the token where parsing stopped, not of the statement's start.
    [[noreturn]] void fail(const std::string& message) const {
        throw ResourceScriptError(current().line, message);
    }

    [[noreturn]] void expected(const std::string& what) const {
        fail("expected " + what + ", found " + describe(current()));
    }

    // A string shows as "text", the end as "the end of the script", and anything else as 'text'.
    static std::string describe(const ScriptToken& token) {
        switch (token.kind) {
        case TokenKind::String:
            return "\"" + token.text + "\"";
        case TokenKind::End:
            return "the end of the script";
        default:
            return "'" + token.text + "'";
        }
    }

    // Returns a copy of the token and moves past it.
    ScriptToken take() { return tokens_[at_++]; }

    bool isWord(std::string_view word) const {
        return current().kind == TokenKind::Word && sameResourceName(current().text, word);
    }

    void expectWord(std::string_view word) {
        if (!isWord(word)) {
            expected(std::string(word));
        }
        ++at_;
    }

    void expectComma() {
        if (current().kind != TokenKind::Comma) {
            expected("','");
        }
        ++at_;
    }

    bool takeComma() {
        if (current().kind == TokenKind::Comma) {
            ++at_;
            return true;
        }
        return false;
    }

    int number() {
        if (current().kind != TokenKind::Number) {
            expected("a number");
        }
        return static_cast<int>(take().number);
    }

    std::string string() {
        if (current().kind != TokenKind::String) {
            expected("a string");
        }
        return take().text;
    }

    // Terms joined by '|' are OR'd together: "WS_CHILD | WS_VISIBLE | 4" adds both named bits and
    // 4. The first token after a term that is not '|' ends the style, and a '|' with no term after
    // it fails.
    StyleBits style() {
        StyleBits bits = 0;
        for (;;) {
            if (current().kind == TokenKind::Number) {
                bits |= static_cast<StyleBits>(take().number);
            } else if (current().kind == TokenKind::Word) {
                std::optional<StyleBits> named = styleByName(current().text);
                if (!named) {
                    fail("unknown style '" + current().text + "'");
                }
                bits |= *named;
                ++at_;
            } else {
                expected("a style");
            }
            if (current().kind != TokenKind::Bar) {
                return bits;
            }
            ++at_;
        }
    }

    // The name is a word or a number, a number being kept as decimal text: "100 DIALOG ..." is
    // stored as "100". The kind after it is matched with sameResourceName.
    void statement() {
        std::string name;
        if (current().kind == TokenKind::Word) {
            name = current().text;
        } else if (current().kind == TokenKind::Number) {
            name = std::to_string(current().number);
        } else {
            expected("a resource name");
        }
        ++at_;
        if (isWord("MENU")) {
            ++at_;
            script_.menus.push_back(MenuTemplate{name, menuBody()});
        } else if (isWord("ACCELERATORS")) {
            ++at_;
            script_.acceleratorTables.push_back(AcceleratorTable{name, acceleratorBody()});
        } else if (isWord("DIALOG")) {
            ++at_;
            script_.dialogs.push_back(dialog(name));
        } else {
            expected("MENU, ACCELERATORS or DIALOG after '" + name + "'");
        }
    }

    // Called again for each POPUP, so menus nest; each level stops at its own END. At the End
    // token neither word matches, so a missing END fails here instead of reading past the tokens.
    std::vector<MenuItemTemplate> menuBody() {
        expectWord("BEGIN");
        std::vector<MenuItemTemplate> items;
        while (!isWord("END")) {
            if (isWord("MENUITEM")) {
                ++at_;
                items.push_back(menuItem());
            } else if (isWord("POPUP")) {
                ++at_;
                MenuItemTemplate popup;
                // A popup has text and options but no id; its options come before its own BEGIN.
                popup.isPopup = true;
                popup.text = string();
                menuOptions(popup);
                popup.children = menuBody();
                items.push_back(std::move(popup));
            } else {
                expected("MENUITEM, POPUP or END");
            }
        }
        ++at_;
        return items;
    }

    // A SEPARATOR has no text or id; any other item is "text", an id, then options.
    MenuItemTemplate menuItem() {
        MenuItemTemplate item;
        if (isWord("SEPARATOR")) {
            ++at_;
            item.separator = true;
            return item;
        }
        item.text = string();
        expectComma();
        item.id = number();
        menuOptions(item);
        return item;
    }

    // Each comma must be followed by CHECKED or GRAYED, so a trailing comma fails.
    void menuOptions(MenuItemTemplate& item) {
        while (takeComma()) {
            if (isWord("CHECKED")) {
                item.checked = true;
            } else if (isWord("GRAYED")) {
                item.grayed = true;
            } else {
                expected("CHECKED or GRAYED");
            }
            ++at_;
        }
    }

    std::vector<Accelerator> acceleratorBody() {
        expectWord("BEGIN");
        std::vector<Accelerator> entries;
        while (!isWord("END")) {
            entries.push_back(accelerator());
        }
        ++at_;
        return entries;
    }

    Accelerator accelerator() {
        // Kept before the entry is read, so the VIRTKEY error below names the entry's own line
        // rather than where parsing stopped.
        const int line = current().line;
        Accelerator entry;
        if (current().kind == TokenKind::Word) {
            std::optional<int> key = virtualKeyByName(current().text);
            if (!key) {
                fail("unknown key '" + current().text + "'");
            }
            entry.virtualKey = *key;
            ++at_;
        } else if (current().kind == TokenKind::String) {
            const std::string& text = current().text;
            // A quoted key is one letter or digit, upper-cased: "a" becomes 'A', 65.
            if (text.size() != 1 || !std::isalnum(static_cast<unsigned char>(text[0]))) {
                fail("a key in quotes must be one letter or digit, not \"" + text + "\"");
            }
            entry.virtualKey = std::toupper(static_cast<unsigned char>(text[0]));
            ++at_;
        } else if (current().kind == TokenKind::Number) {
            entry.virtualKey = number();
        } else {
            expected("a key");
        }
        expectComma();
        entry.command = number();
        bool virtualKey = false;
        while (takeComma()) {
            if (isWord("VIRTKEY")) {
                virtualKey = true;
            } else if (isWord("ALT")) {
                entry.alt = true;
            } else if (isWord("SHIFT")) {
                entry.shift = true;
            } else if (isWord("CONTROL")) {
                entry.control = true;
            } else {
                expected("VIRTKEY, ALT, SHIFT or CONTROL");
            }
            ++at_;
        }
        // Every entry must be marked VIRTKEY; whichever way the key was written, it is kept as a
        // virtual-key code.
        if (!virtualKey) {
            throw ResourceScriptError(line, "accelerator for command " +
                                                std::to_string(entry.command) +
                                                " is not marked VIRTKEY");
        }
        return entry;
    }

    DialogTemplate dialog(const std::string& name) {
        DialogTemplate result;
        result.name = name;
        // This default is replaced, not OR'd, by a STYLE line; STYLE, CAPTION and FONT may come in
        // any order and repeat, the last winning.
        result.style = WS_POPUP | WS_BORDER;
        result.x = number();
        expectComma();
        result.y = number();
        expectComma();
        result.cx = number();
        expectComma();
        result.cy = number();
        for (;;) {
            if (isWord("STYLE")) {
                ++at_;
                result.style = style();
            } else if (isWord("CAPTION")) {
                ++at_;
                result.caption = string();
            } else if (isWord("FONT")) {
                ++at_;
                result.fontSize = number();
                expectComma();
                result.fontFace = string();
            } else {
                break;
            }
        }
        expectWord("BEGIN");
        while (!isWord("END")) {
            result.controls.push_back(control());
        }
        ++at_;
        return result;
    }

    void placement(ControlTemplate& control) {
        control.x = number();
        expectComma();
        control.y = number();
        expectComma();
        control.cx = number();
        expectComma();
        control.cy = number();
    }

    // The style after the size is added to what the kind implies.
    void optionalStyle(ControlTemplate& control) {
        if (takeComma()) {
            control.style |= style();
        }
    }

    ControlTemplate control() {
        if (current().kind != TokenKind::Word) {
            expected("a control");
        }
        const std::string kind = current().text;
        ++at_;
        ControlTemplate control;
        // Each kind but CONTROL starts from these bits; a CONTROL's style is exactly what the
        // script gives.
        const StyleBits child = WS_CHILD | WS_VISIBLE;
        if (sameResourceName(kind, "LTEXT") || sameResourceName(kind, "RTEXT") ||
            sameResourceName(kind, "CTEXT")) {
            control.className = "STATIC";
            // Static text also starts a group, its alignment taken from the kind.
            control.style = child | WS_GROUP |
                            (sameResourceName(kind, "LTEXT")   ? SS_LEFT
                             : sameResourceName(kind, "RTEXT") ? SS_RIGHT
                                                               : SS_CENTER);
            textIdPlacement(control);
        } else if (sameResourceName(kind, "PUSHBUTTON") ||
                   sameResourceName(kind, "DEFPUSHBUTTON")) {
            control.className = "BUTTON";
            control.style =
                child | WS_TABSTOP |
                (sameResourceName(kind, "DEFPUSHBUTTON") ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            textIdPlacement(control);
        } else if (sameResourceName(kind, "EDITTEXT")) {
            control.className = "EDIT";
            control.style = child | WS_TABSTOP | WS_BORDER | ES_LEFT;
            control.id = number();
            expectComma();
            placement(control);
            optionalStyle(control);
        } else if (sameResourceName(kind, "ICON")) {
            control.className = "STATIC";
            control.style = child | SS_ICON;
            control.text = string();
            expectComma();
            control.id = number();
            expectComma();
            control.x = number();
            expectComma();
            control.y = number();
            // The size is optional: an icon shows at its own size anyway.
            if (takeComma()) {
                control.cx = number();
                expectComma();
                control.cy = number();
                optionalStyle(control);
            }
        } else if (sameResourceName(kind, "CONTROL")) {
            // The order is text, id, class name, style, then placement.
            control.text = string();
            expectComma();
            control.id = number();
            expectComma();
            control.className = string();
            expectComma();
            control.style = style();
            expectComma();
            placement(control);
        } else {
            fail("unknown control kind '" + kind + "'");
        }
        return control;
    }

    // Shared by text and push buttons: "text", id, x, y, cx, cy, then an optional style added to
    // the kind's bits.
    void textIdPlacement(ControlTemplate& control) {
        control.text = string();
        expectComma();
        control.id = number();
        expectComma();
        placement(control);
        optionalStyle(control);
    }

    std::vector<ScriptToken> tokens_;
    std::size_t at_ = 0;
    ResourceScript script_;
};

} // namespace

ResourceScript parseResourceScript(std::string_view source) {
    return Parser(source).run();
}

} // namespace platform
