// What a key of the page's keyboard sends the game: the key with the commands' modifiers, and
// the character it types, if any. AltGr types (some systems report it as Control and Alt
// held, which then are no command); a dead key or an input method composing sends nothing
// here: the browser composes the letter and gives it as the text field's input.
'use strict';

const meroKeyText = {
  // null for a key the page leaves to the browser's composing; otherwise the modifiers the
  // key is sent with and its typed text (null when it types nothing).
  of(event) {
    if (event.isComposing || event.keyCode === 229 || event.key === 'Dead') return null;
    const altGraph = event.getModifierState('AltGraph');
    const control = event.ctrlKey && !altGraph;
    const alt = event.altKey && !altGraph;
    const types = [...event.key].length === 1 && !control && !alt && !event.metaKey;
    return { control, alt, text: types ? event.key : null };
  },
};
