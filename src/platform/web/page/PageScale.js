// How many device pixels the page gives each table pixel. A whole number keeps every table
// pixel the same size; where the largest whole number that fits would leave more than a fifth
// of the limiting side empty (a phone held sideways, a laptop's screen), the table may grow by
// a fraction instead, still drawn nearest-neighbour.
'use strict';

const meroScale = {
  // The table window at scale 1 as the page shows it maximised: its content (menu bar
  // included) below the 20-pixel title bar the page draws for it.
  Table: { width: 514, height: 420 },
  Largest: 8,
  // The empty share of the limiting side a whole scale may leave.
  WholeWaste: 0.2,

  // `asked` is the address's ?scale= text (a forced whole scale), or null.
  choose(deviceWidth, deviceHeight, asked) {
    const forced = Number(asked);
    if (asked !== null && asked !== '' && Number.isInteger(forced) && forced >= 1 &&
        forced <= this.Largest) {
      return forced;
    }
    const fits = Math.min(deviceWidth / this.Table.width, deviceHeight / this.Table.height,
      this.Largest);
    // Smaller than the table itself: one device pixel each, as small as it can be read.
    if (!(fits >= 1)) return 1;
    const whole = Math.floor(fits);
    if ((fits - whole) / fits <= this.WholeWaste) return whole;
    // A fraction with a short binary expansion keeps the canvas's mapping exact.
    return Math.floor(fits * 64) / 64;
  },

  // The browser lays the page out in 64ths of a CSS pixel: a canvas whose CSS size falls
  // between them is stretched by a hair, and a column of table pixels somewhere in it comes
  // out one device pixel off. The most units, at most `most`, whose CSS size is exact (a few
  // fewer than fit, where the pixel ratio is not a round number).
  exactUnits(most, scale, ratio) {
    for (let units = most; units > 0 && units > most - 256; units--) {
      const layoutUnits = units * scale / ratio * 64;
      if (Math.abs(layoutUnits - Math.round(layoutUnits)) < 1e-6) return units;
    }
    return most;
  },
};
