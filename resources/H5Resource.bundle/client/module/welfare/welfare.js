// What the lottery's pages share: the date of a prize won and a prize's picture.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const welfare = {};
  window.LumoraWelfare = welfare;

  function two(n) {
    return (n < 10 ? '0' : '') + n;
  }

  // "yyyy-MM-dd HH:mm:ss" on the wire, shown "yyyy/MM/dd"; nothing for a time that does not
  // read.
  welfare.day = function (value) {
    const found = /^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$/.exec(typeof value === 'string' ? value.trim() : '');
    if (!found)
      return '';
    const at = new Date(+found[1], +found[2] - 1, +found[3], +found[4], +found[5], +found[6]);
    if (isNaN(at.getTime()) || at.getMonth() !== +found[2] - 1 || at.getDate() !== +found[3])
      return '';
    return at.getFullYear() + '/' + two(at.getMonth() + 1) + '/' + two(at.getDate());
  };

  // A prize's picture, decorative (the prize's name is beside it); a blank square when the
  // address is missing or does not load. The address is the server's: only a web address is
  // shown, never a local file.
  welfare.picture = function (address, className) {
    const box = kit.el('span', {className: 'welfare-picture ' + (className || ''), attrs: {'aria-hidden': 'true'}});
    const url = kit.text(address).trim();
    if (/^https?:/i.test(url)) {
      const img = kit.el('img', {attrs: {alt: '', src: url}});
      img.addEventListener('error', function () { img.remove(); });
      box.appendChild(img);
    }
    return box;
  };
})();
