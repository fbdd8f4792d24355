// The user's prizes: "lottery/getPersonPrizeLog", the whole log in one answer, each prize with
// its picture, name, the day it was won and where its delivery stands.
(function () {
  'use strict';
  const kit = window.LumoraKit;
  const welfare = window.LumoraWelfare;
  const app = document.getElementById('app');

  // The delivery state arrives as one of the texts "1" to "3"; anything else (a number
  // included) has no description.
  const deliveryTexts = {
    '1': '该奖品已领取。',
    '2': '奖品还未发放,敬请关注发放日期。',
    '3': '奖品已发放，请于七日工作内联系福利处。'
  };

  function deliveryText(value) {
    return typeof value === 'string' && Object.prototype.hasOwnProperty.call(deliveryTexts, value) ? deliveryTexts[value] : '';
  }

  const load = kit.loader({
    into: app, path: 'lottery/getPersonPrizeLog',
    success: show
  });
  kit.onReady(load);

  function show(answer) {
    const log = Array.isArray(answer) ? answer.filter(function (r) { return r && typeof r === 'object'; }) : [];
    // A fresher answer replaces the rows: no prize is shown twice.
    kit.clear(app);
    if (!log.length) {
      kit.setScreen('empty');
      kit.showEmpty(app, '暂无中奖记录');
      return;
    }
    kit.setScreen('history');
    const list = kit.el('ul', {className: 'kit-list', attrs: {'aria-label': '抽奖记录'}});
    log.forEach(function (prize) { list.appendChild(row(prize)); });
    app.appendChild(kit.el('section', {className: 'kit-card welfare-list'}, [list]));
  }

  function row(prize) {
    const name = kit.text(prize.prize_name);
    const delivery = deliveryText(prize.deliver_state);
    const day = welfare.day(prize.create_time);
    return kit.el('li', {className: 'welfare-row', attrs: {
      tabindex: '0',
      'aria-label': [name, delivery, day].filter(function (part) { return part.trim() !== ''; }).join('，'),
      'data-row-id': kit.text(prize.row_id)
    }}, [
      welfare.picture(prize.img_url),
      kit.el('div', {className: 'welfare-row-main', attrs: {'aria-hidden': 'true'}}, [
        kit.el('span', {className: 'welfare-row-name', plain: name}),
        kit.el('span', {className: 'welfare-row-state', text: delivery}),
        kit.el('span', {className: 'welfare-row-time', text: day})
      ])
    ]);
  }
})();
